// Saving objects: the window in memory merged into the file on disk, the backup, and the
// old files that cannot be merged with.
#include <cstring>
#include <filesystem>

#include "filestore/filestore_host.h"
#include "filestore/filestore_texts.h"
#include "filestore/object_loader.h"
#include "filestore/object_saver.h"

namespace {

class SaveObjectTest : public FilestoreTest {
protected:
    const char* dosPath = "C:\\TQ\\OBJ\\X.TQO";
    std::string hostPath() const { return cPath("TQ/OBJ/X.TQO"); }

    // X.TQO holding January to June 2024 (prices 10000 + day index) with a label a month.
    void writeHalfYear() {
        half.firstDate = date(pos(2024, 1, 1));
        half.prices = rampPrices(size_t(pos(2024, 6, 28) - pos(2024, 1, 1) + 1), 10000);
        for (int m = 1; m <= 6; m++) half.labels.push_back(label(packDate(2024, m, 10), ("month " + std::to_string(m)).c_str()));
        writeObject(hostPath(), half);
    }
    std::vector<std::string> labelTexts(const ObjectFileData& d) {
        std::vector<std::string> t;
        for (const DateLabelEntry& l : d.labels) t.push_back(l.text);
        return t;
    }
    ObjectFileData half;
};

TEST_F(SaveObjectTest, ANewObjectIsWrittenFromItsFirstDayInMemory) {
    CalendarPos first = pos(2024, 5, 6);
    ObjectRecord* o = makeObject("X", dosPath, first, {100, PRICE_NA, 300}, {label(packDate(2024, 5, 7), "only")});
    ASSERT_EQ(saveObject(hb, o, 1), 1);
    EXPECT_EQ(o->modified, 0);
    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.firstDate, packDate(2024, 5, 6));
    EXPECT_EQ(back.prices, (std::vector<Price>{100, PRICE_NA, 300}));
    EXPECT_EQ(labelTexts(back), (std::vector<std::string>{"only"}));
    EXPECT_FALSE(exists(cPath("TQ/OBJ/X.TMP")));
    EXPECT_FALSE(exists(cPath("TQ/OBJ/X.BAK")));
    EXPECT_TRUE(log.boxes.empty());
    EXPECT_EQ((hb->stateWord & STATE_FILE_BUSY), 0);
}

TEST_F(SaveObjectTest, AMarchAprilWindowKeepsJanuaryFebruaryAndMayJuneOfTheFile) {
    writeHalfYear();
    ASSERT_EQ(loadObject(hb, "X", dosPath, pos(2024, 3, 1), pos(2024, 4, 30)), LOAD_OK);
    ObjectRecord* o = hb->services.find_object("X");
    ASSERT_EQ(o->firstPos, pos(2024, 3, 1));
    for (int i = 0; i < o->dayCount; i++) o->prices[i] = 7;  // every day of the window changed
    hb->services.delete_date_label(o, packDate(2024, 4, 10));
    hb->services.add_date_label(o, packDate(2024, 3, 20), "new in march");
    o->modified = 1;
    ASSERT_EQ(saveObject(hb, o, 1), 1);

    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.firstDate, half.firstDate);
    ASSERT_EQ(back.prices.size(), half.prices.size());
    CalendarPos f0 = pos(2024, 1, 1);
    for (size_t k = 0; k < back.prices.size(); k++) {
        CalendarPos p = f0 + CalendarPos(k);
        bool inWindow = p >= pos(2024, 3, 1) && p <= pos(2024, 4, 30);
        ASSERT_EQ(back.prices[k], inWindow ? Price(7) : half.prices[k]) << "day " << k;
    }
    EXPECT_EQ(labelTexts(back),
              (std::vector<std::string>{"month 1", "month 2", "month 3", "new in march", "month 5", "month 6"}));
}

TEST_F(SaveObjectTest, OldPricesOutsideTheWindowFollowChangedDecimals) {
    writeHalfYear();  // 8 fraction bits
    ASSERT_EQ(loadObject(hb, "X", dosPath, pos(2024, 3, 1), pos(2024, 4, 30)), LOAD_OK);
    ObjectRecord* o = hb->services.find_object("X");
    // Down to one decimal (5 bits), as the properties dialog does it for the prices in memory.
    for (int i = 0; i < o->dayCount; i++) o->prices[i] >>= 3;
    o->info.precisionBits = 5;
    o->modified = 1;
    ASSERT_EQ(saveObject(hb, o, 1), 1);
    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.precisionBits, 5);
    ASSERT_EQ(back.prices.size(), half.prices.size());
    for (size_t k = 0; k < back.prices.size(); k++) ASSERT_EQ(back.prices[k], half.prices[k] >> 3) << "day " << k;
}

TEST_F(SaveObjectTest, OldPricesThatDoNotFitNewDecimalsKeepTheOldFile) {
    half.firstDate = date(pos(2024, 1, 1));
    half.prices = rampPrices(60, 10000);
    half.prices[0] = 0xF0000000;  // fits 8 bits, not 21
    writeObject(hostPath(), half);
    std::vector<uint8_t> before = readBytes(hostPath());
    ASSERT_EQ(loadObject(hb, "X", dosPath, pos(2024, 2, 1), pos(2024, 2, 29)), LOAD_OK);
    ObjectRecord* o = hb->services.find_object("X");
    for (int i = 0; i < o->dayCount; i++) o->prices[i] <<= 13;
    o->info.precisionBits = 21;
    o->modified = 1;
    EXPECT_EQ(saveObject(hb, o, 1), 1);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], MSG_PRICES_TOO_LARGE);
    EXPECT_EQ(readBytes(hostPath()), before);
    EXPECT_EQ(o->modified, 1);
    EXPECT_FALSE(exists(cPath("TQ/OBJ/X.TMP")));
}

TEST_F(SaveObjectTest, AWindowBeforeTheFilesFirstDayKeepsEveryDayOfBoth) {
    ObjectFileData file;
    file.firstDate = date(pos(2024, 3, 4));
    file.prices = rampPrices(20, 500);
    file.labels = {label(packDate(2024, 3, 5), "file")};
    writeObject(hostPath(), file);
    struct Case {
        const char* what;
        CalendarPos first;
        size_t days;
        std::vector<std::string> labels;  // the file's label within the window comes from memory
    } cases[] = {
        {"overlapping the file's start", pos(2024, 2, 26), 10, {"window"}},
        {"ending before the file, with a gap", pos(2024, 2, 1), 3, {"window", "file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeObject(hostPath(), file);
        ObjectRecord* o = makeObject("X", dosPath, c.first, std::vector<Price>(c.days, 42), {label(date(c.first), "window")});
        ASSERT_EQ(saveObject(hb, o, 1), 1);
        ObjectFileData back;
        ASSERT_TRUE(readObject(hostPath(), &back));
        EXPECT_EQ(back.firstDate, date(c.first));
        CalendarPos f0 = pos(2024, 3, 4);
        ASSERT_EQ(back.prices.size(), size_t(f0 + 20 - c.first));
        for (size_t k = 0; k < back.prices.size(); k++) {
            CalendarPos p = c.first + CalendarPos(k);
            Price want = k < c.days ? 42 : p >= f0 ? file.prices[size_t(p - f0)] : PRICE_NA;
            ASSERT_EQ(back.prices[k], want) << "day " << k;
        }
        EXPECT_EQ(labelTexts(back), c.labels);
        hb->services.delete_object(o);
    }
}

TEST_F(SaveObjectTest, NoDaysInMemoryKeepsAllOfTheOldFile) {
    writeHalfYear();
    ASSERT_EQ(loadObject(hb, "X", dosPath, pos(2023, 1, 2), pos(2023, 6, 30)), LOAD_OK);
    ObjectRecord* o = hb->services.find_object("X");
    ASSERT_EQ(o->dayCount, 0);
    hb->services.add_date_label(o, packDate(2023, 5, 1), "before the file");
    o->modified = 1;
    ASSERT_EQ(saveObject(hb, o, 1), 1);
    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.firstDate, half.firstDate);
    EXPECT_EQ(back.prices, half.prices);
    ASSERT_EQ(back.labels.size(), 7u);
    EXPECT_STREQ(back.labels[0].text, "before the file");
    EXPECT_STREQ(back.labels[6].text, "month 6");
}

TEST_F(SaveObjectTest, WithTheBackupOptionTwoSavesLeaveTheNewestAndThePreviousVersion) {
    setConfigCreateBackups(hb->config, 1);
    writeHalfYear();
    ASSERT_EQ(loadObject(hb, "X", dosPath, pos(2024, 1, 1), pos(2024, 6, 28)), LOAD_OK);
    ObjectRecord* o = hb->services.find_object("X");
    o->prices[0] = 1;
    ASSERT_EQ(saveObject(hb, o, 1), 1);
    o->prices[0] = 2;
    ASSERT_EQ(saveObject(hb, o, 1), 1);
    ObjectFileData now, before;
    ASSERT_TRUE(readObject(hostPath(), &now));
    ASSERT_TRUE(readObject(cPath("TQ/OBJ/X.BAK"), &before));
    EXPECT_EQ(now.prices[0], 2u);
    EXPECT_EQ(before.prices[0], 1u);
    EXPECT_EQ(now.prices.size(), half.prices.size());
    EXPECT_FALSE(exists(cPath("TQ/OBJ/X.TMP")));
}

TEST_F(SaveObjectTest, AnOldVersionFileIsRefusedAndIgnoreWritesTheWindowOnly) {
    writeHalfYear();
    writeObject(hostPath(), half, "01.00");
    std::vector<uint8_t> oldBytes = readBytes(hostPath());
    ObjectRecord* o = makeObject("X", dosPath, pos(2024, 3, 1), {5, 6});

    log.answers = {3};  // "-&Skip"
    EXPECT_EQ(saveObject(hb, o, 1), 1);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Message");
    EXPECT_EQ(log.boxes[0].lines[0], "Old file is not compatible with this");
    EXPECT_EQ(log.boxes[0].lines[1], "version of the program.");
    EXPECT_EQ(log.boxes[0].lines[2], dosPath);
    EXPECT_EQ(log.boxes[0].buttons[2], "+&Ignore");
    EXPECT_EQ(log.boxes[0].buttons[3], "-&Skip");
    EXPECT_EQ(readBytes(hostPath()), oldBytes);
    EXPECT_EQ(o->modified, 1);
    EXPECT_FALSE(exists(cPath("TQ/OBJ/X.TMP")));

    // More records to come: " &Cancel rest" is offered and ends the run.
    log.boxes.clear();
    log.answers = {2};
    EXPECT_EQ(saveObject(hb, o, 2), 0);
    EXPECT_EQ(log.boxes[0].buttons[1], "+&Ignore");
    EXPECT_EQ(log.boxes[0].buttons[2], " &Cancel rest");
    EXPECT_EQ(readBytes(hostPath()), oldBytes);

    log.answers = {2};  // "+&Ignore" of a last item
    setConfigCreateBackups(hb->config, 1);
    EXPECT_EQ(saveObject(hb, o, 1), 1);
    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.firstDate, date(pos(2024, 3, 1)));
    EXPECT_EQ(back.prices, (std::vector<Price>{5, 6}));
    EXPECT_EQ(readBytes(cPath("TQ/OBJ/X.BAK")), oldBytes);  // the old file was opened: it is the backup
    EXPECT_EQ(o->modified, 0);
}

TEST_F(SaveObjectTest, FailuresLeaveTheOldFileAndTheObjectModified) {
    writeHalfYear();
    std::vector<uint8_t> oldBytes = readBytes(hostPath());
    ObjectRecord* o = makeObject("X", dosPath, pos(2024, 3, 1), {5, 6});

    // The old file is not an object file.
    writeBytes(cPath("TQ/OBJ/Y.TQO"), {'N', 'O', 'T', ' ', 'T', 'Q', 'O'});
    ObjectRecord* y = makeObject("Y", "C:\\TQ\\OBJ\\Y.TQO", pos(2024, 3, 1), {5});
    log.answers = {3};
    EXPECT_EQ(saveObject(hb, y, 1), 1);
    EXPECT_EQ(log.boxes.back().lines[0], MSG_OLD_NOT_OBJECT_FILE);
    EXPECT_EQ(y->modified, 1);

    // The old file cut inside its labels: a read error.
    std::vector<uint8_t> cut(oldBytes.begin(), oldBytes.begin() + 590);
    writeBytes(hostPath(), cut);
    log.boxes.clear();
    EXPECT_EQ(saveObject(hb, o, 1), 1);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], MSG_PROBLEM_READING);
    EXPECT_EQ(log.boxes[0].lines[1], dosPath);
    EXPECT_EQ(log.boxes[0].buttons[3], "|&Ok");
    EXPECT_EQ(log.boxes[0].buttons[2], "");
    EXPECT_EQ(readBytes(hostPath()), cut);
    EXPECT_EQ(o->modified, 1);

    // The temporary file cannot be created: a directory of that name is in the way.
    writeBytes(hostPath(), oldBytes);
    std::filesystem::create_directories(cPath("TQ/OBJ/X.TMP"));
    log.boxes.clear();
    log.answers = {2};
    EXPECT_EQ(saveObject(hb, o, 2), 0);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], MSG_PROBLEM_CREATING_TEMP);
    EXPECT_EQ(log.boxes[0].lines[1], "C:\\TQ\\OBJ\\X.TMP");
    EXPECT_EQ(log.boxes[0].buttons[2], " &Cancel rest");
    EXPECT_EQ(readBytes(hostPath()), oldBytes);
    EXPECT_EQ(o->modified, 1);
    EXPECT_GE(log.beeps, 3);
}

}  // namespace
