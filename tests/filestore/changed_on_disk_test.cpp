// An object file changed by another program after the object was loaded: saving it asks
// first, in a single save, in Save all and at Exit; a file that did not change is saved
// without a question.
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <cstring>

#include "filestore/filestore_host.h"
#include "filestore/filestore_texts.h"
#include "filestore/object_loader.h"
#include "filestore/object_saver.h"
#include "filestore/save_commands.h"

namespace {

class ChangedOnDiskTest : public FilestoreTest {
protected:
    void SetUp() override {
        FilestoreTest::SetUp();
        file.firstDate = date(pos(2024, 3, 1));
        file.prices = rampPrices(20, 1000);
        writeObject(hostPath(), file);
        ASSERT_EQ(loadObject(hb, "X", dosPath, pos(2024, 3, 1), pos(2024, 3, 28)), LOAD_OK);
        object = hb->services.find_object("X");
        object->prices[0] = 77;
        object->modified = 1;
    }
    std::string hostPath() const { return cPath("TQ/OBJ/X.TQO"); }
    // Another program writes a price into the file, as iou2tqo does in place.
    void changeOnDisk() {
        ObjectFileData other = file;
        other.prices[5] = 555;
        other.prices.push_back(999);
        writeObject(hostPath(), other);
    }
    std::string question() const { return "Object X was changed on disk since it was loaded."; }
    Price firstPriceOnDisk() {
        ObjectFileData back;
        EXPECT_TRUE(readObject(hostPath(), &back));
        return back.prices.empty() ? 0 : back.prices[0];
    }
    const char* dosPath = "C:\\TQ\\OBJ\\X.TQO";
    ObjectFileData file;
    ObjectRecord* object = nullptr;
};

TEST_F(ChangedOnDiskTest, AnUnchangedFileIsSavedWithoutAQuestion) {
    ASSERT_EQ(saveObject(hb, object, 1), 1);
    EXPECT_TRUE(log.boxes.empty());
    EXPECT_EQ(firstPriceOnDisk(), 77u);
    // Saved twice: the second save knows the file it wrote itself.
    object->prices[0] = 78;
    ASSERT_EQ(saveObject(hb, object, 1), 1);
    EXPECT_TRUE(log.boxes.empty());
    EXPECT_EQ(firstPriceOnDisk(), 78u);
}

TEST_F(ChangedOnDiskTest, NoLeavesTheOtherProgramsFileAndTheObjectModified) {
    changeOnDisk();
    log.answers = {2};  // "-&No"
    ASSERT_EQ(saveObject(hb, object, 1), 1);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Message");
    EXPECT_EQ(log.boxes[0].lines[0], question());
    EXPECT_EQ(log.boxes[0].lines[1], "Save over it?");
    EXPECT_EQ(log.boxes[0].buttons[2], "-&No");
    EXPECT_EQ(log.boxes[0].buttons[3], "+&Yes");
    EXPECT_EQ(object->modified, 1);
    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.prices[5], 555u);
    EXPECT_EQ(back.prices[0], 1000u);
}

TEST_F(ChangedOnDiskTest, YesMergesTheWindowIntoTheChangedFile) {
    changeOnDisk();
    log.answers = {3};
    ASSERT_EQ(saveObject(hb, object, 1), 1);
    EXPECT_EQ(object->modified, 0);
    ObjectFileData back;
    ASSERT_TRUE(readObject(hostPath(), &back));
    EXPECT_EQ(back.prices[0], 77u);
    EXPECT_EQ(back.prices.back(), 999u) << "the day the other program added after the window is kept";
}

TEST_F(ChangedOnDiskTest, ATouchedOrReplacedFileCountsAsChanged) {
    // The same bytes with another time, and the same bytes under a new inode.
    struct stat st {};
    ASSERT_EQ(stat(hostPath().c_str(), &st), 0);
    utimbuf later{st.st_atime + 10, st.st_mtime + 10};
    ASSERT_EQ(utime(hostPath().c_str(), &later), 0);
    log.answers = {2};
    saveObject(hb, object, 1);
    EXPECT_EQ(log.boxes.size(), 1u);
    // A copy renamed over it, with the first time put back: only the inode tells.
    hb->services.file_stamp(dosPath, &object->diskStamp);
    std::vector<uint8_t> bytes = readBytes(hostPath());
    writeBytes(hostPath() + ".new", bytes);
    utimbuf same{later.actime, later.modtime};
    ASSERT_EQ(utime((hostPath() + ".new").c_str(), &same), 0);
    ASSERT_EQ(rename((hostPath() + ".new").c_str(), hostPath().c_str()), 0);
    log.boxes.clear();
    log.answers = {2};
    saveObject(hb, object, 1);
    EXPECT_EQ(log.boxes.size(), 1u);
}

TEST_F(ChangedOnDiskTest, SaveAllAndExitAskTheSame) {
    changeOnDisk();
    log.answers = {2};
    hb->currentRecord = nullptr;
    commandSaveAll(hb);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], question());
    EXPECT_EQ(object->modified, 1);
    log.boxes.clear();
    log.answers = {3, 3};  // Yes to the exit question, Yes to saving over the file
    commandExit(hb);
    ASSERT_EQ(log.boxes.size(), 2u);
    EXPECT_EQ(log.boxes[0].lines[0], "Object X not saved.");
    EXPECT_EQ(log.boxes[1].lines[0], question());
    EXPECT_EQ(firstPriceOnDisk(), 77u);
}

}  // namespace
