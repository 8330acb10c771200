// Object names of transactions: a name is a lookup key of at most eight characters, upper
// case, never part of a path. The filter choice list holds "(none)" and every distinct name
// of a portfolio.
#pragma once
#include <cstdint>
#include <vector>

#include "module/records.h"
#include "module/services.h"

// The transaction's object name, at most eight characters whatever the record's bytes hold.
void transactionObjectName(const Transaction* t, char out[RECORD_NAME_SIZE]);
// Stores a typed name as a transaction's object: cut to eight characters, upper case, the
// rest of the field zero.
void setTransactionObjectName(Transaction* t, const char* name);
// A typed name made a lookup key in place: cut to eight characters and upper-cased.
void normaliseObjectName(char* name);

constexpr int FILTER_ENTRY_SIZE = 1 + RECORD_NAME_SIZE;  // the mark byte and the name

// The filter choice list of a portfolio: entry 0 is "(none)", then the distinct object names
// in order of their texts. Rebuilt whenever the window is entered and after every change.
struct FilterList {
    std::vector<uint8_t> entries;    // count entries of FILTER_ENTRY_SIZE bytes
    std::vector<const char*> items;  // the entries' texts, for the choice list
    int count = 0;
};

// The distinct object names in order of first appearance, each at most eight characters.
std::vector<std::vector<char>> distinctObjectNames(const Portfolio* p);
// Builds the list; the names are ordered with the host's list_sort. "(none)" stays first
// whatever the names begin with, so that entry 0 is always the one without a filter.
void buildFilterList(const HostServices& s, const Portfolio* p, FilterList* out);
// The entry that equals the filter; 0 for no filter or a name the portfolio does not hold.
int filterIndex(const FilterList& list, const char* filter);
const char* filterName(const FilterList& list, int index);
