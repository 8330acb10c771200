#include "portfolio/object_names.h"

#include <cstring>
#include <string>
#include <unordered_set>

#include "portfolio/portfolio_texts.h"

namespace {
constexpr size_t NAME_CHARS = RECORD_NAME_SIZE - 1;

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
}  // namespace

void transactionObjectName(const Transaction* t, char out[RECORD_NAME_SIZE]) {
    size_t n = strnlen(t->object, NAME_CHARS);
    std::memcpy(out, t->object, n);
    out[n] = 0;
}

void normaliseObjectName(char* name) {
    if (strnlen(name, NAME_CHARS + 1) > NAME_CHARS) name[NAME_CHARS] = 0;
    for (char* p = name; *p; p++) *p = upper(*p);
}

void setTransactionObjectName(Transaction* t, const char* name) {
    char key[RECORD_NAME_SIZE];
    size_t n = strnlen(name, NAME_CHARS);
    std::memcpy(key, name, n);
    key[n] = 0;
    normaliseObjectName(key);
    std::memset(t->object, 0, RECORD_NAME_SIZE);
    std::memcpy(t->object, key, n);
}

std::vector<std::vector<char>> distinctObjectNames(const Portfolio* p) {
    std::vector<std::vector<char>> names;
    std::unordered_set<std::string> seen;
    for (const Transaction* t = p ? p->transactions : nullptr; t; t = t->next) {
        char name[RECORD_NAME_SIZE];
        transactionObjectName(t, name);
        if (seen.insert(name).second) names.emplace_back(name, name + std::strlen(name) + 1);
    }
    return names;
}

void buildFilterList(const HostServices& s, const Portfolio* p, FilterList* out) {
    std::vector<std::vector<char>> names = distinctObjectNames(p);
    out->count = int(names.size()) + 1;
    out->entries.assign(size_t(out->count) * FILTER_ENTRY_SIZE, 0);
    std::memcpy(&out->entries[1], TEXT_NO_FILTER, sizeof TEXT_NO_FILTER);
    for (size_t i = 0; i < names.size(); i++) std::memcpy(&out->entries[(i + 1) * FILTER_ENTRY_SIZE + 1], names[i].data(), names[i].size());
    if (names.size() > 1) {
        ListControl list{};
        list.entries = &out->entries[FILTER_ENTRY_SIZE];
        list.entrySize = FILTER_ENTRY_SIZE;
        list.count = uint16_t(names.size());
        s.list_sort(&list);
    }
    out->items.resize(size_t(out->count));
    for (int i = 0; i < out->count; i++)
        out->items[size_t(i)] = reinterpret_cast<const char*>(&out->entries[size_t(i) * FILTER_ENTRY_SIZE + 1]);
}

int filterIndex(const FilterList& list, const char* filter) {
    if (!filter || !*filter) return 0;
    for (int i = 1; i < list.count; i++)
        if (std::strcmp(list.items[size_t(i)], filter) == 0) return i;
    return 0;
}

const char* filterName(const FilterList& list, int index) {
    return index > 0 && index < list.count ? list.items[size_t(index)] : "";
}
