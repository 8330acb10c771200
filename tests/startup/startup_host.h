// A real host block with the host's own services for the start-up tests: drive C: (and D:)
// in a fresh temporary directory, C:\TQ as the program directory, and a few services
// replaced by recorders (message boxes with scripted answers, the clock, teletext, progress,
// drawing of texts).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "module/host_block.h"
#include "modulehost/module_host.h"

struct StartupHostLog : ModuleHostLog {
    std::vector<std::string> drivers;
    std::vector<std::string> texts;  // texts drawn
    int channelSelections = 0;
    int timeSets = 0;
    int hours = -1, minutes = -1, seconds = -1;
    int progressBegins = 0, progressSteps = 0, progressEnds = 0;
    int hideCount = 0;  // hide_mouse(1) less hide_mouse(0)
};

class StartupHostTest : public ModuleHostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host path of a file on drive D:.
    std::string dPath(const std::string& relative) const { return root + "/d/" + relative; }
    static std::vector<uint8_t> readFile(const std::string& path) { return readHostBytes(path); }
    static void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) { writeHostBytes(path, bytes); }
    static bool exists(const std::string& path) { return hostPathExists(path); }
    // The names in a host directory, sorted.
    static std::vector<std::string> listDirectory(const std::string& path) { return hostDirectoryNames(path); }
    // Frees what start-up obtained from the host (overlay buffer, the module's buffers).
    void freeStartupMemory();

    StartupHostLog log;
};

// The log of the running test, for the recording services.
StartupHostLog& startupLog();
