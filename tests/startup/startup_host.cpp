#include "startup/startup_host.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/dos_files.h"
#include "host/host_block_setup.h"
#include "host/memory_services.h"
#include "startup/screen_setup.h"

namespace {

StartupHostLog* current = nullptr;

const char* text(const char* s) { return s ? s : ""; }

int recordMessageBox(const char* title, const char* l1, const char* l2, const char* l3, const char* b0,
                     const char* b1, const char* b2, const char* b3, int) {
    MessageBoxCall call{text(title), {text(l1), text(l2), text(l3)}, {text(b0), text(b1), text(b2), text(b3)}};
    current->boxes.push_back(call);
    if (!current->answers.empty()) {
        int a = current->answers.front();
        current->answers.pop_front();
        return a;
    }
    for (char role : {'+', '|'})
        for (int i = 0; i < 4; i++)
            if (!call.buttons[i].empty() && call.buttons[i][0] == role) return i;
    return 3;
}

int recordLoadDriver(const char* name) {
    current->drivers.push_back(text(name));
    return 0;
}
void recordChannel(const char*) { current->channelSelections++; }
void recordSetTime(int h, int m, int s) {
    current->timeSets++;
    current->hours = h, current->minutes = m, current->seconds = s;
}
void recordDrawText(int, int, const char* t) { current->texts.push_back(text(t)); }
void recordProgressBegin(void) { current->progressBegins++; }
void recordProgressStep(uint32_t, uint32_t) { current->progressSteps++; }
void recordProgressEnd(void) { current->progressEnds++; }
void recordHideMouse(int hide) { current->hideCount += hide ? 1 : -1; }

}  // namespace

StartupHostLog& startupLog() { return *current; }

void StartupHostTest::SetUp() {
    char pattern[] = "/tmp/tq-startup-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    std::filesystem::create_directories(root + "/c/TQ");
    std::filesystem::create_directories(root + "/d");
    dosResetFiles();
    ASSERT_TRUE(dosMapDrive(DOS_DRIVE_C, (root + "/c").c_str()));
    ASSERT_TRUE(dosMapDrive(3, (root + "/d").c_str()));
    ASSERT_EQ(dosChdir("C:\\TQ"), 0);
    setAllocationFailure(0);

    hb = allocateHostBlock();
    ASSERT_NE(hb, nullptr);
    fillHostBlock(hb);
    current = &log;
    HostServices& s = hb->services;
    s.message_box = recordMessageBox;
    s.load_driver = recordLoadDriver;
    s.teletext_channel = recordChannel;
    s.set_time = recordSetTime;
    s.draw_text = recordDrawText;
    s.progress_begin = recordProgressBegin;
    s.progress_step = recordProgressStep;
    s.progress_end = recordProgressEnd;
    s.hide_mouse = recordHideMouse;
}

void StartupHostTest::freeStartupMemory() {
    if (!hb) return;
    releaseScreenBuffers(hb);
    // What a loaded module library obtained, the overlay buffer included: as the host does
    // at the end of a run.
    hostFreeAllBlocks();
    hb->overlayBuffer = nullptr;
}

void StartupHostTest::TearDown() {
    setAllocationFailure(0);
    freeStartupMemory();
    freeHostBlock(hb);
    hb = nullptr;
    current = nullptr;
    dosResetFiles();
    if (!root.empty()) std::filesystem::remove_all(root);
}

std::vector<uint8_t> StartupHostTest::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void StartupHostTest::writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool StartupHostTest::exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> StartupHostTest::listDirectory(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
