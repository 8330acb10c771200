// A host block with a teletext source for the direct tests of the services and the
// capture: drive C: in a temporary root, the source directory ROOT/tt, a clock the test
// moves, a configuration with two channels (NL3 "NOS-TT", BBC2 "CEEFAX"), the log in C:\TQ
// and the objects in C:\DATA.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "modulehost/module_host.h"
#include "module/teletext_definition.h"
#include "objfile/object_file.h"
#include "teletext_encoder.h"

using LogRecordBytes = std::array<uint8_t, 75>;

class TeletextHost : public ModuleHostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string sourcePath(const std::string& relative = "") const { return root + "/tt" + (relative.empty() ? "" : "/" + relative); }
    void writeT42(const std::string& fileName, const std::vector<PageSpec>& pages);
    void writeTti(const std::string& directory, const std::string& fileName, const std::vector<PageSpec>& pages);
    // The source opened as the run's teletext hardware.
    void attachSource();
    void advance(uint32_t ms) { now += ms; }

    // TQ_TT.DEF in C:\TQ.
    void writeDefinitions(const std::vector<TeletextPageDefinition>& pages);
    // A page of the definitions with items (recognition, object file, position, length, separator).
    struct ItemSpec {
        std::string recognition, objectFile;
        int position, length;
        char separator = ',';
    };
    TeletextPageDefinition definitionPage(const std::string& channel, int page, const std::vector<ItemSpec>& items,
                                          int subpages = 1, bool previousDate = false);

    // An object file C:\DATA\NAME.TQO (precisionBits 8, 2 decimals) from `first` on.
    void writeObjectFile(const std::string& name, PackedDate first, const std::vector<Price>& prices,
                         void (*adjust)(ObjectInfo*) = nullptr);
    std::vector<Price> filePrices(const std::string& name);
    // A loaded object with `days` days of prices from `first` on, all PRICE_NA.
    ObjectRecord* loadedObject(const std::string& name, PackedDate first, int days, void (*adjust)(ObjectInfo*) = nullptr);

    std::vector<LogRecordBytes> logRecords();
    // The record the capture writes, with today's date and the time token of `actual`.
    LogRecordBytes expectedRecord(char messageClass, int code, const std::vector<std::string>& tokens,
                                  const LogRecordBytes& actual);
    // Compares every record byte for byte (the time of day taken from the record itself).
    void expectLog(const std::vector<std::tuple<char, int, std::vector<std::string>>>& expected);

    // One batch pass, the clock moving a second between steps.
    void runBatchPass();

    ModuleHostLog hostLog;

public:
    static uint32_t now;  // the clock of the source and the capture, in ms
};

constexpr PackedDate TODAY = packDate(2024, 3, 15);  // a Friday
Price raw(double value);  // 8 fraction bits, cut
