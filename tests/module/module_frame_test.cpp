#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cctype>
#include <cstring>
#include <new>
#include <vector>

#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

std::vector<int> calls;
int initialised = 0;

int strcmpService(const char* a, const char* b) { return std::strcmp(a, b); }

void onAbout(HostBlock* hb) {
    calls.push_back(hb->commandCode);
    hb->commandCode = CMD_NONE;
}
void chainToArrange(HostBlock* hb) {
    calls.push_back(hb->commandCode);
    requestRepeat(hb, CMD_ARRANGE_ICONS);
}
void arrangeAndRepaint(HostBlock* hb) {
    calls.push_back(hb->commandCode);
    hb->commandCode = CMD_NONE;
    requestRepaint();
}
void windowRoutine(HostBlock* hb) { calls.push_back(1000 + hb->subEvent); }
void initialise(HostBlock*) { initialised++; }

const CommandHandlerEntry PLAIN[] = {{CMD_ABOUT, onAbout}, {CMD_HELP, chainToArrange}, {CMD_ARRANGE_ICONS, arrangeAndRepaint}};
const ModuleDefinition ORDINARY = {"test", MODULE_KIND_ORDINARY, false, PLAIN, handlerCountOf(PLAIN), windowRoutine, initialise};
const ModuleDefinition CHAINING = {"test", MODULE_KIND_ORDINARY, true, PLAIN, handlerCountOf(PLAIN), windowRoutine, initialise};
const ModuleDefinition STARTUP = {"startup", MODULE_KIND_STARTUP, false, PLAIN, handlerCountOf(PLAIN), nullptr, initialise};
const ModuleDefinition DESKTOP = {"desktop", MODULE_KIND_DESKTOP, false, PLAIN, handlerCountOf(PLAIN), nullptr, nullptr};

class ModuleFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At an address with the digits A to F when that place is free, so that its text has
        // letters to put in lower case.
        memory = mmap(reinterpret_cast<void*>(0x0ABC0000), 65536, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (memory == MAP_FAILED)
            memory = mmap(nullptr, 65536, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        hb = new (memory) HostBlock{};
        std::memcpy(hb->signature, "IIS", 3);
        std::strcpy(hb->hostVersion, "02.10");
        hb->services.strcmp = strcmpService;
        formatHostAddress(uint32_t(reinterpret_cast<uintptr_t>(hb)), address);
        calls.clear();
        initialised = 0;
        moduleFrame = ModuleFrame{};
    }
    void TearDown() override { munmap(memory, 65536); }

    int start(const ModuleDefinition& def, int argc = 2) {
        char* argv[] = {name, address, extra, nullptr};
        return moduleStart(&def, argc, argv);
    }

    void* memory = nullptr;
    HostBlock* hb = nullptr;
    char name[8] = "test";
    char address[HOST_ADDRESS_TEXT_SIZE];
    char extra[8] = "more";
};

TEST_F(ModuleFrameTest, StartRegistersTheEntryAndStaysResident) {
    EXPECT_EQ(start(ORDINARY), MODULE_EXIT_RESIDENT);
    EXPECT_EQ(hb->entryRoutine, moduleEntry);
    EXPECT_NE(hb->moduleSegment, 0);
    EXPECT_EQ(hb->startupEntry, nullptr);
    EXPECT_EQ(initialised, 1);
}

TEST_F(ModuleFrameTest, StartUpModuleUsesItsOwnSlot) {
    EXPECT_EQ(start(STARTUP), MODULE_EXIT_RESIDENT);
    EXPECT_EQ(hb->startupEntry, moduleEntry);
    EXPECT_NE(hb->startupSegment, 0);
    EXPECT_EQ(hb->entryRoutine, nullptr);
    EXPECT_EQ(hb->moduleSegment, 0);
}

TEST_F(ModuleFrameTest, RefusalsRegisterNothing) {
    struct Case {
        const char* what;
        int argc;
        const char* address;
        const char* signature;
    };
    const Case cases[] = {
        {"no argument", 1, address, "IIS"},
        {"two arguments", 3, address, "IIS"},
        {"bad signature", 2, address, "IIT"},
        {"null address", 2, "0000:0000", "IIS"},
        {"not an address", 2, "hello", "IIS"},
    };
    for (const Case& c : cases) {
        hb->entryRoutine = nullptr;
        std::memcpy(hb->signature, c.signature, 3);
        char text[HOST_ADDRESS_TEXT_SIZE];
        std::strcpy(text, c.address);
        char* argv[] = {name, text, extra, nullptr};
        EXPECT_EQ(moduleStart(&ORDINARY, c.argc, argv), MODULE_EXIT_REFUSED) << c.what;
        EXPECT_EQ(hb->entryRoutine, nullptr) << c.what;
    }
    std::memcpy(hb->signature, "IIS", 3);
    EXPECT_EQ(initialised, 0);
}

TEST_F(ModuleFrameTest, LowerCaseAddressIsRefused) {
    char lower[HOST_ADDRESS_TEXT_SIZE];
    std::strcpy(lower, address);
    for (char& c : lower) c = char(std::tolower(c));
    if (std::strcmp(lower, address) == 0) GTEST_SKIP() << "the block's address has no letters: " << address;
    char* argv[] = {name, lower, nullptr};
    EXPECT_EQ(moduleStart(&ORDINARY, 2, argv), MODULE_EXIT_REFUSED);
    EXPECT_EQ(hb->entryRoutine, nullptr);
    char* good[] = {name, address, nullptr};
    EXPECT_EQ(moduleStart(&ORDINARY, 2, good), MODULE_EXIT_RESIDENT);
}

TEST_F(ModuleFrameTest, DesktopModuleSkipsTheArgumentCount) {
    EXPECT_EQ(start(DESKTOP, 3), MODULE_EXIT_RESIDENT);
    EXPECT_EQ(hb->entryRoutine, moduleEntry);
    // Without any argument there is no address and so no signature.
    hb->entryRoutine = nullptr;
    EXPECT_EQ(start(DESKTOP, 1), MODULE_EXIT_REFUSED);
    EXPECT_EQ(hb->entryRoutine, nullptr);
}

TEST_F(ModuleFrameTest, OtherVersionStaysResidentWithSegmentZero) {
    std::strcpy(hb->hostVersion, "02.00");
    hb->moduleSegment = 0x1234;
    EXPECT_EQ(start(ORDINARY), MODULE_EXIT_RESIDENT);
    EXPECT_EQ(hb->entryRoutine, moduleEntry);
    EXPECT_EQ(hb->moduleSegment, 0);
    EXPECT_EQ(initialised, 1);
}

TEST_F(ModuleFrameTest, EntryCopiesMetricsAndDispatches) {
    ASSERT_EQ(start(ORDINARY), MODULE_EXIT_RESIDENT);
    hb->screenMaxX = 799;
    hb->screenMaxY = 599;
    hb->charWidth = 8;
    hb->charHeight = 14;
    hb->lineSpacing = 3;
    hb->commandCode = CMD_ABOUT;
    moduleEntry();
    EXPECT_EQ(calls, std::vector<int>({CMD_ABOUT}));
    EXPECT_EQ(moduleFrame.screenMaxX, 799);
    EXPECT_EQ(moduleFrame.screenWidth, 800);
    EXPECT_EQ(moduleFrame.screenHeight, 600);
    EXPECT_EQ(moduleFrame.charWidth, 8);
    EXPECT_EQ(moduleFrame.charHeight, 14);
    EXPECT_EQ(moduleFrame.spacing, 3);
    // A code the module does not handle does nothing.
    calls.clear();
    hb->commandCode = CMD_SAVE;
    moduleEntry();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(hb->commandCode, CMD_SAVE);
}

TEST_F(ModuleFrameTest, ChainingModuleRepeatsAndLeavesRepaint) {
    ASSERT_EQ(start(CHAINING), MODULE_EXIT_RESIDENT);
    hb->commandCode = CMD_HELP;
    moduleEntry();
    EXPECT_EQ(calls, std::vector<int>({CMD_HELP, CMD_ARRANGE_ICONS}));
    EXPECT_EQ(hb->commandCode, CMD_REPAINT_DESKTOP);
    // The flags are cleared at the start of every call.
    calls.clear();
    hb->commandCode = CMD_ABOUT;
    moduleEntry();
    EXPECT_EQ(calls, std::vector<int>({CMD_ABOUT}));
    EXPECT_EQ(hb->commandCode, CMD_NONE);
}

TEST_F(ModuleFrameTest, ModuleThatDoesNotChainIgnoresTheFlags) {
    ASSERT_EQ(start(ORDINARY), MODULE_EXIT_RESIDENT);
    hb->commandCode = CMD_HELP;
    moduleEntry();
    EXPECT_EQ(calls, std::vector<int>({CMD_HELP}));
    EXPECT_EQ(hb->commandCode, CMD_ARRANGE_ICONS);  // left for the host
}

TEST_F(ModuleFrameTest, WindowCallReachesTheWindowRoutine) {
    ASSERT_EQ(start(ORDINARY), MODULE_EXIT_RESIDENT);
    WindowRecord w{};
    hb->commandCode = CMD_NONE;
    hb->currentRecord = nullptr;
    moduleEntry();
    EXPECT_TRUE(calls.empty());
    hb->currentRecord = &w;
    hb->subEvent = SUB_EVENT_INPUT_LOOP;
    moduleEntry();
    EXPECT_EQ(calls, std::vector<int>({1000 + SUB_EVENT_INPUT_LOOP}));
}

}  // namespace
