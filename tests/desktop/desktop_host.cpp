#include "desktop/desktop_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/dos_files.h"
#include "host/host_block_setup.h"
#include "host/memory_services.h"
#include "host/object_store.h"
#include "host/window_list.h"

namespace {

DesktopHostLog* current = nullptr;

const char* text(const char* s) { return s ? s : ""; }

int recordMessageBox(const char* title, const char* l1, const char* l2, const char* l3, const char* b0,
                     const char* b1, const char* b2, const char* b3, int kind) {
    BoxCall call{text(title), {text(l1), text(l2), text(l3)}, {text(b0), text(b1), text(b2), text(b3)}, kind};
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

void recordBeep(void) { current->beeps++; }
void recordAlert(void) { current->alerts++; }
void recordRepaintDesktop(void) {
    current->desktopRepaints++;
    requestDesktopRepaint();
}

}  // namespace

void fakeEditorEntry(void) {}
void fakeGraphEntry(void) {}

void DesktopHostTest::SetUp() {
    char pattern[] = "/tmp/tq-desktop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    std::filesystem::create_directories(root + "/c/TQ");
    dosResetFiles();
    ASSERT_TRUE(dosMapDrive(DOS_DRIVE_C, (root + "/c").c_str()));
    ASSERT_EQ(dosChdir("C:\\TQ"), 0);
    setAllocationFailure(0);
    hb = allocateHostBlock();
    ASSERT_NE(hb, nullptr);
    fillHostBlock(hb);
    current = &log;
    HostServices& s = hb->services;
    s.message_box = recordMessageBox;
    s.beep = recordBeep;
    s.alert_sound = recordAlert;
    s.repaint_desktop = recordRepaintDesktop;
    hb->editorWindowEntry = {fakeEditorEntry, nullptr};
    hb->graphWindowEntry = {fakeGraphEntry, nullptr};
}

void DesktopHostTest::TearDown() {
    setAllocationFailure(0);
    if (hb) {
        hostFreeAllWindows();
        hostFreeAllRecords();
        hostFreeAllBlocks();
        takeDesktopRepaint();
        freeHostBlock(hb);
    }
    hb = nullptr;
    current = nullptr;
    dosResetFiles();
    if (!root.empty()) std::filesystem::remove_all(root);
}

std::vector<uint8_t> DesktopHostTest::readDesktopFile() const {
    std::ifstream in(desktopHostPath(), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void DesktopHostTest::writeDesktopFile(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(desktopHostPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool DesktopHostTest::desktopFileExists() const { return std::filesystem::exists(desktopHostPath()); }

std::vector<std::string> DesktopHostTest::programDirectoryNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root + "/c/TQ")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<WindowRecord*> DesktopHostTest::windows() const {
    std::vector<WindowRecord*> list;
    for (WindowRecord* w = hb->frontWindow; w; w = w->next) list.push_back(w);
    return list;
}

void DesktopHostTest::clearWindows() {
    hostFreeAllWindows();
    takeDesktopRepaint();
}

ObjectRecord* DesktopHostTest::addObject(const char* name) {
    ObjectRecord* o = hb->services.create_object(name);
    EXPECT_NE(o, nullptr);
    return o;
}

ObjectSet* DesktopHostTest::addSet(const char* name, int singleObject) {
    ObjectSet* set = hb->services.create_set(name, singleObject);
    EXPECT_NE(set, nullptr);
    return set;
}

Portfolio* DesktopHostTest::addPortfolio(const char* name) {
    Portfolio* p = hb->services.create_portfolio();
    EXPECT_NE(p, nullptr);
    if (p) std::snprintf(p->name, sizeof p->name, "%s", name);
    return p;
}
