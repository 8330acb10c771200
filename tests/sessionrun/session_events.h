// The event log lines that session tests expect, built one way: JSON texts as the log writes
// them (plain ASCII texts), command, message-box, beep, alert, snap and exit events.
#pragma once
#include <string>
#include <vector>

// A JSON string with its quotes, backslashes and quotes escaped.
std::string jsonText(const std::string& text);

std::string commandEvent(int code);
std::vector<std::string> commandEvents(const std::vector<int>& codes);
// A message box: its title, up to three lines (missing ones empty), four button places
// (missing ones empty) and the place chosen.
std::string messageBoxEvent(const std::string& title, const std::vector<std::string>& lines,
                            const std::vector<std::string>& buttons, int chosen);
// A box with a sole "|&Ok" button, answered.
std::string okBoxEvent(const std::string& title, const std::vector<std::string>& lines);
std::string snapEvent(const std::string& file);
std::string exitEvent(int status = 0);

inline const std::string BEEP_EVENT = "{\"event\":\"beep\"}";
inline const std::string ALERT_EVENT = "{\"event\":\"alert\"}";

// The log without the lines that name the modules loaded.
std::vector<std::string> withoutModuleEvents(const std::vector<std::string>& log);
// The log after the start-up module's command (58), without the screenshots and the desktop's
// own save at Exit (command 64); *started tells whether the start-up's command was there.
std::vector<std::string> eventsAfterStartUp(const std::vector<std::string>& log, bool* started);
// The codes of the command events, in log order.
std::vector<int> commandCodesOf(const std::vector<std::string>& log);
