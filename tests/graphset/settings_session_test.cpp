// The graph settings dialogs in whole runs of tq: opened from a graph window's menu and its
// short-cut keys, values changed with clicks and keys, and the results read back from the
// saved object file byte by byte, from TQ.CFG and from TQ.DT.
#include <cstring>
#include <fstream>

#include "graph_session.h"
#include "module/config_record.h"
#include "sessionrun/session_run.h"

namespace {

const PackedDate MON_12_FEB = packDate(2024, 2, 12);
const std::string TODAY = "2024-03-15";

std::vector<Price> rising(int n = 20) {
    std::vector<Price> p;
    for (int i = 0; i < n; i++) p.push_back(P(10 + i));
    return p;
}

class Settings : public GraphSession {
protected:
    SessionOutcome open(const std::string& script, const ObjectInfo& info, const GraphView& view,
                        const std::string& screen = "640x480") {
        writeObject("ABC", MON_12_FEB, rising(), info, {});
        writeDesktop("ABC", view, true, GRAPH_RECT, screen == "640x480" ? 1 : 3);
        return run(START + LOAD_OBJECTS + script, TODAY, screen);
    }
    SessionOutcome open(const std::string& script) {
        ObjectInfo i = plainInfo(MON_12_FEB, 20);
        return open(script, i, viewOf(MON_12_FEB, 20));
    }
};

TEST_F(Settings, Explore) {
    SessionOutcome r = open("snap " + snap("graph") + "\nkey Ctrl+L\nsnap " + snap("lines") + "\nkey Esc\nkey Ctrl+F\nsnap " +
                            snap("format") + "\nkey Esc\nkey Ctrl+G\nsnap " + snap("grid") + "\nkey Esc\nkey Ctrl+V\nsnap " +
                            snap("value") + "\nkey Esc\nkey Ctrl+T\nsnap " + snap("time") + "\nkey Esc\nkey Ctrl+O\nsnap " +
                            snap("momentum") + "\nkey Esc\n");
    ASSERT_EQ(r.status, 0);
    for (auto& l : r.log) printf("%s\n", l.c_str());
}

}  // namespace
