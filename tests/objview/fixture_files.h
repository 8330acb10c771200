// Small directories of object files for the tqoview tests, written with the object file codec.
#pragma once
#include <string>
#include <vector>

#include "objfile/object_file.h"
#include "objfile/trading_calendar.h"

// A temporary directory, removed with everything in it at the end of the test.
struct FixtureDir {
    std::string path;
    FixtureDir();
    ~FixtureDir();
    std::string file(const std::string& name) const { return path + "/" + name; }
};

ObjectInfo makeInfo(const char* description, int type, const char* currency, int precisionBits = 8,
                    int decimals = 2);

// Writes a current-version object file; returns its length.
size_t writeObject(const FixtureDir& dir, const std::string& fileName, const ObjectInfo& info, PackedDate first,
                   const std::vector<Price>& prices, const std::vector<DateLabelEntry>& labels = {});
void writeBytes(const FixtureDir& dir, const std::string& fileName, const std::vector<uint8_t>& bytes);

// A raw price of a value with the given fraction bits.
Price priceOf(double value, int precisionBits = 8);
// The trading day `days` positions before (negative: after) the given day.
PackedDate tradingDaysBefore(PackedDate date, int days);
DateLabelEntry makeLabel(const char* text, PackedDate date);
