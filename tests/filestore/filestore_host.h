// A real host block with the host's own services for the file store's tests: drive C: in a
// fresh temporary directory, C:\TQ as the program directory, and a few services replaced by
// recorders (message boxes with scripted answers, beeps, progress, the line editor).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "module/host_block.h"
#include "modulehost/module_host.h"

using BoxCall = MessageBoxCall;

struct StoreLog : ModuleHostLog {
    std::deque<std::string> typing;  // what the line editor types, one text per call
    int progressBegins = 0, progressEnds = 0;
};

// An object file as the test writes or reads it.
struct ObjectFileData {
    PackedDate firstDate = 0;
    std::vector<Price> prices;
    std::vector<DateLabelEntry> labels;
    uint8_t precisionBits = 8;
};

class FilestoreTest : public ModuleHostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static bool exists(const std::string& hostPath) { return hostPathExists(hostPath); }
    static std::vector<uint8_t> readBytes(const std::string& hostPath) { return readHostBytes(hostPath); }
    static void writeBytes(const std::string& hostPath, const std::vector<uint8_t>& bytes) {
        writeHostBytes(hostPath, bytes);
    }
    // Writes a current-version object file; `version` other than "01.60" patches the header.
    static void writeObject(const std::string& hostPath, const ObjectFileData& data, const char* version = "01.60");
    // Reads an object file whole through the object file reader; false when it is not whole.
    static bool readObject(const std::string& hostPath, ObjectFileData* out);
    // An object in memory with the days from `firstPos` and the given labels.
    ObjectRecord* makeObject(const char* name, const char* dosPath, CalendarPos firstPos, const std::vector<Price>& prices,
                             const std::vector<DateLabelEntry>& labels = {});
    static CalendarPos pos(int year, int month, int day);  // the trading day on or before
    static PackedDate date(CalendarPos p);
    // Boxes whose first line is `line1`.
    int boxesWith(const std::string& line1) const;

    StoreLog log;
};

// Prices p, p + step, ... for `count` days.
std::vector<Price> rampPrices(size_t count, Price first, Price step = 1);
DateLabelEntry label(PackedDate d, const char* text);
