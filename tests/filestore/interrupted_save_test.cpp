// A save killed at any moment leaves the old object file or the new one whole: a child
// process saves a large object again and again and is killed at random moments.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>

#include "filestore/filestore_host.h"
#include "filestore/object_loader.h"
#include "filestore/object_saver.h"

namespace {

constexpr size_t FILE_DAYS = 30000;
constexpr Price VALUE_A = 0x11111111, VALUE_B = 0x22222222;

class InterruptedSaveTest : public FilestoreTest {};

// The window's days hold one value throughout: the file's own, all A or all B.
bool windowIsWhole(const ObjectFileData& back, const ObjectFileData& file, size_t from, size_t count) {
    Price first = back.prices[from];
    bool original = first == file.prices[from];
    for (size_t k = from; k < from + count; k++)
        if (original ? back.prices[k] != file.prices[k] : back.prices[k] != first) return false;
    return original || first == VALUE_A || first == VALUE_B;
}

// A child saves the object again and again until it is killed after a random pause.
void saveUntilKilled(ObjectRecord* o, HostBlock* hb, size_t windowDays, std::mt19937& random) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (unsigned i = 0;; i++) {
            for (size_t k = 0; k < windowDays; k++) o->prices[k] = i % 2 ? VALUE_B : VALUE_A;
            o->modified = 1;
            saveObject(hb, o, 1);
        }
    }
    timespec wait{0, long(std::uniform_int_distribution<int>(1, 40)(random)) * 1000000L};
    nanosleep(&wait, nullptr);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(InterruptedSaveTest, WithBackupsTheObjectFileIsThereWholeAtEveryMoment) {
    setConfigCreateBackups(hb->config, 1);
    const char* dosPath = "C:\\TQ\\OBJ\\BIG.TQO";
    std::string path = cPath("TQ/OBJ/BIG.TQO");
    ObjectFileData file;
    CalendarPos first = pos(1981, 1, 1);
    file.firstDate = date(first);
    file.prices = rampPrices(FILE_DAYS, 5);
    writeObject(path, file);
    const size_t windowFrom = 10000, windowDays = 15000;
    ASSERT_EQ(loadObject(hb, "BIG", dosPath, first + CalendarPos(windowFrom), first + CalendarPos(windowFrom + windowDays - 1)),
              LOAD_OK);
    ObjectRecord* o = hb->services.find_object("BIG");
    std::mt19937 random(54321);
    for (int round = 0; round < 20; round++) {
        SCOPED_TRACE(round);
        saveUntilKilled(o, hb, windowDays, random);
        // Read as tqoview and iou2tqo would, with nothing put right first.
        ObjectFileData back;
        ASSERT_TRUE(readObject(path, &back)) << "the object file is missing or damaged";
        ASSERT_EQ(back.prices.size(), FILE_DAYS);
        for (size_t k = 0; k < windowFrom; k++) ASSERT_EQ(back.prices[k], file.prices[k]) << k;
        EXPECT_TRUE(windowIsWhole(back, file, windowFrom, windowDays));
    }
}

TEST_F(InterruptedSaveTest, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    const char* dosPath = "C:\\TQ\\OBJ\\BIG.TQO";
    std::string path = cPath("TQ/OBJ/BIG.TQO");
    ObjectFileData file;
    CalendarPos first = pos(1981, 1, 1);
    file.firstDate = date(first);
    file.prices = rampPrices(FILE_DAYS, 5);
    file.labels = {label(date(first + 10), "early"), label(date(first + 20000), "middle"),
                   label(date(first + 29990), "late")};
    writeObject(path, file);
    const size_t windowFrom = 10000, windowDays = 15000;
    ASSERT_EQ(loadObject(hb, "BIG", dosPath, first + CalendarPos(windowFrom), first + CalendarPos(windowFrom + windowDays - 1)),
              LOAD_OK);
    ObjectRecord* o = hb->services.find_object("BIG");
    ASSERT_EQ(o->dayCount, windowDays);

    std::mt19937 random(12345);
    int killedWithoutFile = 0;
    for (int round = 0; round < 20; round++) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(saveUntilKilled(o, hb, windowDays, random));

        ObjectFileData back;
        if (!exists(path)) {
            // Killed between the two renames: the temporary file is complete and takes the name.
            killedWithoutFile++;
            finishInterruptedSave(hb, dosPath);
        }
        ASSERT_TRUE(readObject(path, &back));
        EXPECT_EQ(back.firstDate, file.firstDate);
        ASSERT_EQ(back.prices.size(), FILE_DAYS);
        for (size_t k = 0; k < windowFrom; k++) ASSERT_EQ(back.prices[k], file.prices[k]) << k;
        for (size_t k = windowFrom + windowDays; k < FILE_DAYS; k++) ASSERT_EQ(back.prices[k], file.prices[k]) << k;
        EXPECT_TRUE(windowIsWhole(back, file, windowFrom, windowDays));
        ASSERT_EQ(back.labels.size(), 3u);
        EXPECT_STREQ(back.labels[1].text, "middle");
    }
    RecordProperty("killedWithoutFile", killedWithoutFile);
}

}  // namespace
