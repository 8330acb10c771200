// A real host block with the host's own services for a module's direct tests: drive C: (and
// D: when asked) in a fresh temporary directory with C:\TQ as the program directory, message
// boxes recorded and answered from a script (else with their default button), beeps and
// alert sounds counted. Each test directory's fixture adds its own recorders on top.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "module/host_block.h"

struct MessageBoxCall {
    std::string title;
    std::string lines[3];
    std::string buttons[4];
    int kind = 0;
    int chosen = 0;  // the place answered: the scripted one, else the host's default button
};

// What the shared recorders write; a fixture's own log extends it.
struct ModuleHostLog {
    std::vector<MessageBoxCall> boxes;
    std::deque<int> answers;  // button places to choose; the default button when empty
    int beeps = 0, alerts = 0;
};

struct ModuleHostSetup {
    const char* name;                      // the temporary root is /tmp/tq-<name>-XXXXXX
    std::vector<std::string> directories;  // made below the root's drive C: besides TQ
    bool driveD = false;                   // the root's "d" as drive D:
    const char* today = nullptr;           // TQ_TODAY while the test runs
};

class ModuleHostTest : public ::testing::Test {
protected:
    // For the fixture's SetUp, under ASSERT_NO_FATAL_FAILURE: the host is ready and its
    // message box, beep and alert sound write to `log`.
    void openHost(const ModuleHostSetup& setup, ModuleHostLog* log);
    // For the fixture's TearDown: frees the windows, records, blocks and the host block,
    // forgets the drives and removes the root.
    void closeHost();

    // The host path of a file below drive C:.
    std::string cPath(const std::string& relative) const { return root + "/c/" + relative; }

    HostBlock* hb = nullptr;
    std::string root;

private:
    std::optional<std::string> savedToday;
    bool todaySaved = false;
};

// Whole host files and directories, for setting up and checking what the module wrote.
std::vector<uint8_t> readHostBytes(const std::string& path);
void writeHostBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool hostPathExists(const std::string& path);
std::vector<std::string> hostDirectoryNames(const std::string& path);  // sorted
