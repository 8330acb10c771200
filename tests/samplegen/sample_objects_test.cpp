// The sample objects open with a graph a user can see: the price line visible, the value
// axes labelled with widths the Value axis dialog accepts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "module/graph_settings.h"
#include "objfile/default_object.h"
#include "objfile/object_file_reader.h"

namespace {

struct SampleDir {
    std::filesystem::path path;
    SampleDir() {
        char name[] = "/tmp/tqsamplegen_test_XXXXXX";
        path = mkdtemp(name);
    }
    ~SampleDir() { std::filesystem::remove_all(path); }
};

bool readHead(const std::filesystem::path& file, ObjectFileHead* head) {
    int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool ok = readObjectFileHead(fd, head) == OBJECT_OK;
    close(fd);
    return ok;
}

TEST(SampleObjects, GraphShowsAVisiblePriceLineWithLabelledAxes) {
    SampleDir dir;
    std::string command = std::string(TQ_SAMPLEGEN) + " " + dir.path.string() + " 22 2";
    ASSERT_EQ(std::system(command.c_str()), 0);

    ObjectInfo factory;
    factoryDefaultObject(&factory, 0);
    GraphLine factoryFirst;
    decodeGraphLine(factory, 0, &factoryFirst);

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        SCOPED_TRACE(entry.path().filename().string());
        ObjectFileHead head;
        ASSERT_TRUE(readHead(entry.path(), &head));
        const ObjectInfo& info = head.info;
        files++;

        GraphLine first;
        decodeGraphLine(info, 0, &first);
        EXPECT_TRUE(first.visible);
        EXPECT_STREQ(first.formula, factoryFirst.formula);
        EXPECT_EQ(first.colour, factoryFirst.colour);
        for (int i = 1; i < GRAPH_LINES; i++) {
            GraphLine other;
            decodeGraphLine(info, i, &other);
            EXPECT_FALSE(other.visible) << "line " << i;
        }
        for (uint8_t width : {info.leftLabelWidth, info.rightLabelWidth}) {
            EXPECT_GE(width, 1);
            EXPECT_LE(width, 16);
        }
        EXPECT_EQ(info.displayFlags, factory.displayFlags);
        EXPECT_EQ(info.graphFlags, factory.graphFlags);
        ScaleLabel price;
        decodeScaleLabel(info, 0, &price);
        EXPECT_EQ(std::strcmp(price.unit, info.currency), 0);
    }
    EXPECT_EQ(files, 22);
}

}  // namespace
