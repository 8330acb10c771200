#include <cstring>

#include "host_fixture.h"

using MemoryServices = HostFixture;

TEST_F(MemoryServices, AllocFarGivesZeroFilledBlocks) {
    uint8_t* p = static_cast<uint8_t*>(s->alloc_far(100000, 1));  // more than 64 KB
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100000; i += 997) EXPECT_EQ(p[i], 0);
    s->free_far(p, 1);
    s->free_far(nullptr, 1);
}

TEST_F(MemoryServices, TheNthAllocationFails) {
    setAllocationFailure(3);
    void* a = s->alloc_far(10, 1);
    ObjectRecord* o = s->create_object("ONE");  // records count too
    void* c = s->alloc_far(10, 1);              // the third
    void* d = s->alloc_far(10, 1);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(o, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_NE(d, nullptr);
    s->free_far(a, 1);
    s->free_far(d, 1);
    setAllocationFailure(1);
    EXPECT_EQ(s->create_object("TWO"), nullptr);
    EXPECT_EQ(s->find_object("TWO"), nullptr);
    setAllocationFailure(1);
    EXPECT_EQ(s->new_window(), nullptr);
    setAllocationFailure(2);
    EXPECT_NE(s->mem_alloc(16, 1), 0);
    EXPECT_EQ(s->mem_alloc(16, 1), 0);
    EXPECT_NE(hb->memoryError, 0);
}

TEST_F(MemoryServices, FailureSettingFromTheEnvironment) {
    setenv("TQ_FAIL_ALLOC", "2", 1);
    initAllocationFailureFromEnvironment();
    unsetenv("TQ_FAIL_ALLOC");
    void* a = s->alloc_far(1, 1);
    EXPECT_EQ(s->mem_alloc(1000, 1), 0);
    EXPECT_NE(hb->memoryError, 0);
    s->free_far(a, 1);
}

TEST_F(MemoryServices, BlocksOutsideConventionalMemory) {
    int h = s->mem_alloc(96400, 1);
    ASSERT_NE(h, 0);
    EXPECT_EQ(hb->memoryError, 0);
    const char page[] = "TELETEXT PAGE";
    EXPECT_EQ(s->mem_write(sizeof page, h, 96400 - sizeof page, page, 1), 0);
    char back[sizeof page] = {};
    EXPECT_EQ(s->mem_read(sizeof page, h, 96400 - sizeof page, back, 1), 0);
    EXPECT_STREQ(back, page);
    // Nothing outside the block is touched.
    EXPECT_NE(s->mem_write(sizeof page, h, 96400 - 4, page, 1), 0);
    EXPECT_NE(s->mem_read(4, h, 0xFFFFFFFE, back, 1), 0);
    EXPECT_NE(s->mem_read(4, h + 1, 0, back, 1), 0);
    s->mem_free(h, 1);
    EXPECT_NE(s->mem_read(4, h, 0, back, 1), 0);
    EXPECT_EQ(s->mem_alloc(0, 1), 0);
    EXPECT_NE(hb->memoryError, 0);
}

TEST_F(MemoryServices, BlocksKeptForTheRunAreTheHostsToFree) {
    // Kept by a module for the whole run: freed by the host when the run ends, not leaked.
    EXPECT_NE(s->alloc_far(63005, 1), nullptr);
    // A pointer the host did not hand out, or one returned already, is left alone.
    int local = 0;
    s->free_far(&local, 1);
    void* p = s->alloc_far(8, 1);
    s->free_far(p, 1);
    s->free_far(p, 1);
}
