// A real host block with the host's own services for the desktop tests: drive C: in a fresh
// temporary directory with C:\TQ as the program directory, and message boxes, sounds and
// desktop repaints recorded (message boxes answer from a script, else with their default).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "module/host_block.h"

struct BoxCall {
    std::string title;
    std::string lines[3];
    std::string buttons[4];
    int kind;
};

struct DesktopHostLog {
    std::vector<BoxCall> boxes;
    std::deque<int> answers;  // button places to choose; the default button when empty
    int beeps = 0, alerts = 0, desktopRepaints = 0;
};

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string desktopHostPath() const { return root + "/c/TQ/TQ.DT"; }
    std::vector<uint8_t> readDesktopFile() const;
    void writeDesktopFile(const std::vector<uint8_t>& bytes) const;
    bool desktopFileExists() const;
    std::vector<std::string> programDirectoryNames() const;

    // The window list, front to back.
    std::vector<WindowRecord*> windows() const;
    // Closes every window, as the end of a run does.
    void clearWindows();

    ObjectRecord* addObject(const char* name);
    ObjectSet* addSet(const char* name, int singleObject = 0);
    Portfolio* addPortfolio(const char* name);

    HostBlock* hb = nullptr;
    std::string root;
    DesktopHostLog log;
};

// Entries of the window kinds' modules for the entry table: they only count their calls.
void fakeEditorEntry(void);
void fakeGraphEntry(void);
