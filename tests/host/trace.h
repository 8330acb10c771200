// Reads back what the probe modules wrote into the labels of the object TRACE.
#pragma once
#include <string>
#include <vector>

#include "module/host_block.h"

inline std::vector<std::string> traceOf(HostBlock* hb) {
    std::vector<std::string> lines;
    ObjectRecord* t = hb->services.find_object("TRACE");
    for (DateLabel* l = t ? t->labels : nullptr; l; l = l->next) lines.push_back(l->text);
    return lines;
}

inline std::string testModulePath(const char* name) { return std::string(TQ_TEST_MODULE_DIR) + "/libtq-" + name + ".so"; }
