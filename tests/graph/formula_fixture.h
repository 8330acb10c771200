// Objects built in memory for the formula and drawing tests, and an environment that finds
// them by name and computes the percent change exactly.
#pragma once
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graph/formula.h"

struct TestObjects {
    std::map<std::string, std::unique_ptr<ObjectRecord>> objects;
    std::map<std::string, std::vector<Price>> prices;

    // An object with 8 precision bits whose first loaded day is calendar position `first`.
    ObjectRecord* add(const std::string& name, CalendarPos first, const std::vector<Price>& raw, uint8_t type = 0) {
        auto o = std::make_unique<ObjectRecord>();
        *o = ObjectRecord{};
        std::strncpy(o->name, name.c_str(), RECORD_NAME_SIZE - 1);
        o->info.precisionBits = 8;
        o->info.type = type;
        prices[name] = raw;
        o->prices = prices[name].data();
        o->dayCount = uint16_t(raw.size());
        o->firstPos = first;
        o->endPos = first + CalendarPos(raw.size());
        ObjectRecord* p = o.get();
        objects[name] = std::move(o);
        return p;
    }

    static const ObjectRecord* find(const char* name, void* context) {
        auto* self = static_cast<TestObjects*>(context);
        auto it = self->objects.find(name);
        return it == self->objects.end() ? nullptr : it->second.get();
    }
    static uint32_t percent(Price earlier, Price later, int, void*) {
        double e = earlier, l = later;
        return uint32_t(std::fabs(l - e) * 100.0 * 256.0 / e + 0.5);
    }
    static long double parse(const char* text, void*) { return std::strtold(text, nullptr); }
    static int toInt(const char* text, void*) { return std::atoi(text); }

    FormulaEngine engine(const char* currentName) {
        FormulaEngine e{};
        e.env = {find, percent, parse, toInt, this};
        e.current = find(currentName, this);
        return e;
    }
};

// A price with two decimals as a raw value of 8 fraction bits (exact for multiples of 1/4).
constexpr Price RAW(double v) { return Price(v * 256.0); }
