// A real host block with the host's own services for the desktop tests: drive C: in a fresh
// temporary directory with C:\TQ as the program directory, and message boxes, sounds and
// desktop repaints recorded (message boxes answer from a script, else with their default).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "module/host_block.h"
#include "modulehost/module_host.h"

using BoxCall = MessageBoxCall;

struct DesktopHostLog : ModuleHostLog {
    int desktopRepaints = 0;
};

class DesktopHostTest : public ModuleHostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string desktopHostPath() const { return cPath("TQ/TQ.DT"); }
    std::vector<uint8_t> readDesktopFile() const { return readHostBytes(desktopHostPath()); }
    void writeDesktopFile(const std::vector<uint8_t>& bytes) const { writeHostBytes(desktopHostPath(), bytes); }
    bool desktopFileExists() const { return hostPathExists(desktopHostPath()); }
    std::vector<std::string> programDirectoryNames() const { return hostDirectoryNames(cPath("TQ")); }

    // The window list, front to back.
    std::vector<WindowRecord*> windows() const;
    // Closes every window, as the end of a run does.
    void clearWindows();

    ObjectRecord* addObject(const char* name);
    ObjectSet* addSet(const char* name, int singleObject = 0);
    Portfolio* addPortfolio(const char* name);

    DesktopHostLog log;
};

// Entries of the window kinds' modules for the entry table: they only count their calls.
void fakeEditorEntry(void);
void fakeGraphEntry(void);
