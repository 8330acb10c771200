// Saving sets and portfolios: written whole through a temporary file, the backup kept, and
// read back as they were.
#include <cstring>
#include <filesystem>

#include "filestore/collection_savers.h"
#include "filestore/filestore_host.h"
#include "filestore/filestore_texts.h"
#include "filestore/load_run.h"
#include "objfile/set_file.h"

namespace {

class SaveCollectionTest : public FilestoreTest {
protected:
    ObjectSet* makeSet(const char* name, const std::vector<std::string>& paths) {
        ObjectSet* set = hb->services.create_set(name, 0);
        snprintf(set->path, sizeof set->path, "C:\\TQ\\SETS\\%s.TQS", name);
        for (const std::string& p : paths) {
            char base[16];
            std::string file = p.substr(p.rfind('\\') + 1);
            snprintf(base, sizeof base, "%s", file.substr(0, file.find('.')).c_str());
            SetElement* e = hb->services.add_set_element(set, nullptr, base);
            snprintf(e->path, sizeof e->path, "%s", p.c_str());
        }
        set->modified = 1;
        return set;
    }
    Portfolio* makePortfolio(const char* name, int transactions) {
        Portfolio* p = hb->services.create_portfolio();
        snprintf(p->name, sizeof p->name, "%s", name);
        snprintf(p->path, sizeof p->path, "C:\\TQ\\SETS\\%s.TQP", name);
        for (int i = 0; i < transactions; i++) {
            Transaction* t = hb->services.create_transaction(p, nullptr);
            TransactionData d{};
            d.event = uint8_t(EVENT_BUY + i % 6);
            snprintf(d.object, sizeof d.object, "OBJ%d", i % 100);
            d.items = 100 + i;
            d.price = 2.25L;
            d.value = d.items * d.price;
            d.date = packDate(2023, 1 + i % 12, 3);
            writeTransaction(t, d);
        }
        p->modified = 1;
        return p;
    }
    void load(FileKind kind, const char* file) {
        const char* names[] = {file};
        LoadRequest request{"C:\\TQ\\SETS", names, 1, 0, CALENDAR_DAYS - 1, false};
        LoadRun run{};
        loadFiles(hb, kind, request, &run);
    }
};

TEST_F(SaveCollectionTest, SetsRoundTripThroughTheirFiles) {
    std::string sixty = "\\" + std::string(51, 'D') + "\\ABC.TQO";
    ASSERT_EQ(sixty.size(), 60u);
    ObjectSet* empty = makeSet("EMPTY", {});
    ObjectSet* set = makeSet("FULL", {"\\TQ\\OBJ\\AAA.TQO", "D:\\ELSE\\BBB.TQO", sixty});
    ASSERT_EQ(saveSet(hb, empty, 1, true, false), 1);
    ASSERT_EQ(saveSet(hb, set, 1, true, false), 1);
    EXPECT_EQ(set->modified, 0);
    EXPECT_EQ(readBytes(cPath("TQ/SETS/EMPTY.TQS")), (std::vector<uint8_t>{'T', 'Q', 'S', '0', '1', '.', '0', '0', 0}));
    std::vector<uint8_t> bytes = readBytes(cPath("TQ/SETS/FULL.TQS"));
    ASSERT_EQ(bytes.size(), setFileSize(3));
    EXPECT_EQ(bytes[SET_HEADER_SIZE + 2 * SET_RECORD_SIZE + 59], 'O');
    EXPECT_EQ(bytes[SET_HEADER_SIZE + 2 * SET_RECORD_SIZE + 60], 0);

    hb->services.delete_set(set);
    load(KIND_SETS, "FULL.TQS");
    ObjectSet* back = hb->services.find_set("FULL");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->elementCount, 3);
    EXPECT_STREQ(back->elements->path, "\\TQ\\OBJ\\AAA.TQO");
    EXPECT_STREQ(back->elements->next->name, "BBB");
    EXPECT_EQ(back->elements->next->next->path, sixty);
    EXPECT_TRUE(log.boxes.empty());
    // No temporary files are left beside them.
    for (const auto& e : std::filesystem::directory_iterator(cPath("TQ/SETS")))
        EXPECT_TRUE(e.path().extension() == ".TQS") << e.path();
}

TEST_F(SaveCollectionTest, PortfoliosRoundTripThroughTheirFiles) {
    Portfolio* empty = makePortfolio("NONE", 0);
    ASSERT_EQ(savePortfolio(hb, empty, 1), 1);
    EXPECT_EQ(readBytes(cPath("TQ/SETS/NONE.TQP")), (std::vector<uint8_t>{'T', 'Q', 'P', '0', '1', '.', '0', '0'}));
    Portfolio* p = makePortfolio("MONEY", 5);
    std::vector<std::vector<uint8_t>> original;
    for (Transaction* t = p->transactions; t; t = t->next)
        original.emplace_back(transactionBytes(t), transactionBytes(t) + TRANSACTION_SIZE);
    ASSERT_EQ(savePortfolio(hb, p, 1), 1);
    EXPECT_EQ(p->modified, 0);
    EXPECT_EQ(readBytes(cPath("TQ/SETS/MONEY.TQP")).size(), 8u + 5 * 42);
    hb->services.delete_portfolio(p);
    load(KIND_PORTFOLIOS, "MONEY.TQP");
    Portfolio* back = hb->services.find_portfolio("MONEY");
    ASSERT_NE(back, nullptr);
    size_t i = 0;
    for (Transaction* t = back->transactions; t; t = t->next, i++)
        EXPECT_EQ(std::vector<uint8_t>(transactionBytes(t), transactionBytes(t) + TRANSACTION_SIZE), original[i]);
    EXPECT_EQ(i, 5u);
}

TEST_F(SaveCollectionTest, TheBackupKeepsThePreviousVersionAndAFailureKeepsTheFile) {
    setConfigCreateBackups(hb->config, 1);
    ObjectSet* set = makeSet("MINE", {"\\A.TQO"});
    ASSERT_EQ(saveSet(hb, set, 1, true, false), 1);
    std::vector<uint8_t> first = readBytes(cPath("TQ/SETS/MINE.TQS"));
    std::strcpy(hb->services.add_set_element(set, nullptr, "B")->path, "\\B.TQO");
    set->modified = 1;
    ASSERT_EQ(saveSet(hb, set, 1, true, false), 1);
    EXPECT_EQ(readBytes(cPath("TQ/SETS/MINE.BAK")), first);
    EXPECT_EQ(readBytes(cPath("TQ/SETS/MINE.TQS")).size(), setFileSize(2));

    // A set whose directory is gone cannot be written: its flag stays set.
    ObjectSet* lost = makeSet("LOST", {});
    std::strcpy(lost->path, "C:\\GONE\\LOST.TQS");
    log.answers = {2};
    EXPECT_EQ(saveSet(hb, lost, 2, true, false), 0);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], MSG_PROBLEM_OPENING);
    EXPECT_EQ(log.boxes[0].lines[1], "C:\\GONE\\LOST.TQS");
    EXPECT_EQ(lost->modified, 1);
    EXPECT_GE(log.beeps, 1);
}

TEST_F(SaveCollectionTest, SavingASetSavesItsChangedObjectsFirstAndSkipsSingleObjectSets) {
    ObjectSet* set = makeSet("MINE", {"C:\\TQ\\OBJ\\AAA.TQO", "C:\\TQ\\OBJ\\BBB.TQO"});
    ObjectRecord* a = makeObject("AAA", "C:\\TQ\\OBJ\\AAA.TQO", pos(2024, 1, 2), {1, 2});
    ObjectRecord* b = makeObject("BBB", "C:\\TQ\\OBJ\\BBB.TQO", pos(2024, 1, 2), {3});
    b->modified = 0;
    set->elements->object = a;
    set->elements->next->object = b;
    ASSERT_EQ(saveSet(hb, set, 1, false, true), 1);
    EXPECT_TRUE(exists(cPath("TQ/OBJ/AAA.TQO")));
    EXPECT_FALSE(exists(cPath("TQ/OBJ/BBB.TQO")));
    EXPECT_EQ(a->modified, 0);
    EXPECT_TRUE(exists(cPath("TQ/SETS/MINE.TQS")));

    ObjectSet* single = hb->services.create_set("SOLO", 1);
    std::strcpy(single->path, "C:\\TQ\\SETS\\SOLO.TQS");
    single->modified = 1;
    EXPECT_EQ(saveSet(hb, single, 1, true, false), 1);
    EXPECT_FALSE(exists(cPath("TQ/SETS/SOLO.TQS")));
}

}  // namespace
