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

struct MessageBoxCall {
    std::string title;
    std::string lines[3];
    std::string buttons[4];
};

struct StartupHostLog {
    std::vector<MessageBoxCall> boxes;
    std::deque<int> answers;  // button places to choose; the default button when empty
    std::vector<std::string> drivers;
    std::vector<std::string> texts;  // texts drawn
    int channelSelections = 0;
    int timeSets = 0;
    int hours = -1, minutes = -1, seconds = -1;
    int progressBegins = 0, progressSteps = 0, progressEnds = 0;
    int hideCount = 0;  // hide_mouse(1) less hide_mouse(0)
};

class StartupHostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host path of a file below the data root (C:) or of drive D:.
    std::string cPath(const std::string& relative) const { return root + "/c/" + relative; }
    std::string dPath(const std::string& relative) const { return root + "/d/" + relative; }
    static std::vector<uint8_t> readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool exists(const std::string& path);
    // The names in a host directory, sorted.
    static std::vector<std::string> listDirectory(const std::string& path);
    // Frees what start-up obtained from the host (overlay buffer, the module's buffers).
    void freeStartupMemory();

    HostBlock* hb = nullptr;
    std::string root;
    StartupHostLog log;
};

// The log of the running test, for the recording services.
StartupHostLog& startupLog();
