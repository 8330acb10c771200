#include "sessionrun/session_events.h"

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
