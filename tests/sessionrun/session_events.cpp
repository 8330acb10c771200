#include "sessionrun/session_events.h"

#include <cstdlib>

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string commandEvent(int code) { return "{\"event\":\"command\",\"code\":" + std::to_string(code) + "}"; }

std::vector<std::string> commandEvents(const std::vector<int>& codes) {
    std::vector<std::string> out;
    for (int c : codes) out.push_back(commandEvent(c));
    return out;
}

std::string messageBoxEvent(const std::string& title, const std::vector<std::string>& lines,
                            const std::vector<std::string>& buttons, int chosen) {
    std::string e = "{\"event\":\"message_box\",\"title\":" + jsonText(title) + ",\"lines\":[";
    for (size_t i = 0; i < 3; i++) {
        if (i) e += ',';
        e += jsonText(i < lines.size() ? lines[i] : "");
    }
    e += "],\"buttons\":[";
    for (size_t i = 0; i < 4; i++) {
        if (i) e += ',';
        e += jsonText(i < buttons.size() ? buttons[i] : "");
    }
    return e + "],\"chosen\":" + std::to_string(chosen) + "}";
}

std::string okBoxEvent(const std::string& title, const std::vector<std::string>& lines) {
    return messageBoxEvent(title, lines, {"", "", "", "|&Ok"}, 3);
}

std::string snapEvent(const std::string& file) { return "{\"event\":\"snap\",\"file\":" + jsonText(file) + "}"; }

std::string exitEvent(int status) { return "{\"event\":\"exit\",\"status\":" + std::to_string(status) + "}"; }

std::vector<std::string> withoutModuleEvents(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.find("\"event\":\"module\"") == std::string::npos) out.push_back(line);
    return out;
}

std::vector<std::string> eventsAfterStartUp(const std::vector<std::string>& log, bool* started) {
    const std::string startUp = commandEvent(58), desktopSave = commandEvent(64), snap = "{\"event\":\"snap\"";
    std::vector<std::string> out;
    bool seen = false;
    for (const std::string& line : log) {
        if (seen && line != desktopSave && line.rfind(snap, 0) != 0) out.push_back(line);
        seen = seen || line == startUp;
    }
    if (started) *started = seen;
    return out;
}

std::vector<int> commandCodesOf(const std::vector<std::string>& log) {
    const std::string start = "{\"event\":\"command\",\"code\":";
    std::vector<int> out;
    for (const std::string& line : log)
        if (line.rfind(start, 0) == 0) out.push_back(std::atoi(line.c_str() + start.size()));
    return out;
}
