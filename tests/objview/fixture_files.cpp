#include "fixture_files.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

FixtureDir::FixtureDir() {
    char tmpl[] = "/tmp/tqoview_testXXXXXX";
    if (mkdtemp(tmpl)) path = tmpl;
}

FixtureDir::~FixtureDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

ObjectInfo makeInfo(const char* description, int type, const char* currency, int precisionBits, int decimals) {
    ObjectInfo info{};
    std::snprintf(info.description, sizeof info.description, "%s", description);
    std::snprintf(info.market, sizeof info.market, "%s", "Amsterdam");
    std::snprintf(info.country, sizeof info.country, "%s", "Netherlands");
    std::snprintf(info.source, sizeof info.source, "%s", "Teletext");
    info.type = uint8_t(type);
    std::snprintf(info.currency, sizeof info.currency, "%s", currency);
    info.precisionBits = uint8_t(precisionBits);
    info.decimalsShown = uint8_t(decimals);
    info.warnDifference = 10;
    return info;
}

void writeBytes(const FixtureDir& dir, const std::string& fileName, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(dir.file(fileName).c_str(), "wb");
    if (!f) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

size_t writeObject(const FixtureDir& dir, const std::string& fileName, const ObjectInfo& info, PackedDate first,
                   const std::vector<Price>& prices, const std::vector<DateLabelEntry>& labels) {
    std::vector<uint8_t> bytes(objectFileSize(labels.size(), prices.size()));
    encodeObjectFile(info, first, labels.data(), labels.size(), prices.data(), prices.size(), bytes.data());
    writeBytes(dir, fileName, bytes);
    return bytes.size();
}

Price priceOf(double value, int precisionBits) { return Price(std::llround(value * double(1u << precisionBits))); }

PackedDate tradingDaysBefore(PackedDate date, int days) { return calendarDate(calendarPosOnOrBefore(date) - days); }

DateLabelEntry makeLabel(const char* text, PackedDate date) {
    DateLabelEntry l{};
    std::snprintf(l.text, sizeof l.text, "%s", text);
    l.date = date;
    return l;
}
