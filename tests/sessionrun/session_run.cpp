#include "sessionrun/session_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The test program's environment with the run's settings put over it.
std::vector<std::string> environmentOf(const std::vector<SessionSetting>& settings) {
    std::vector<std::string> out;
    for (char** e = environ; e && *e; e++) {
        std::string entry = *e;
        bool replaced = false;
        for (const SessionSetting& s : settings)
            replaced = replaced || entry.compare(0, s.name.size() + 1, s.name + "=") == 0;
        if (!replaced) out.push_back(entry);
    }
    for (const SessionSetting& s : settings) out.push_back(s.name + "=" + s.value);
    return out;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Runs the program with these arguments and environment, its output into `outputPath`; the
// exit status, or -1.
int spawnAndWait(std::vector<std::string> argv, std::vector<std::string> env, const std::string& outputPath) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> args = pointersTo(argv), envp = pointersTo(env);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

SessionResult runSession(const SessionSetup& setup) {
    SessionResult r;
    bool fresh = setup.root.empty();
    r.root = fresh ? makeTempRoot("tqsession") : setup.root;
    if (r.root.empty()) return r;
    std::string modules = setup.moduleDirectory;
    if (!setup.moduleLibraries.empty()) {
        modules = r.root + "/modules";
        if (!linkModuleDirectory(modules, setup.moduleLibraries)) {
            if (fresh) removeTempRoot(r.root);
            return r;
        }
    }
    std::ofstream(r.root + "/script.txt") << setup.script;
    std::vector<std::string> argv = {setup.program, "--headless", "--root", r.root + "/c", "--modules", modules,
                                     "--script", r.root + "/script.txt", "--log", r.root + "/log.jsonl"};
    argv.insert(argv.end(), setup.arguments.begin(), setup.arguments.end());
    r.status = spawnAndWait(argv, environmentOf(setup.environment), r.root + "/output.txt");
    r.logText = fileText(r.root + "/log.jsonl");
    r.log = fileLines(r.root + "/log.jsonl");
    r.output = fileText(r.root + "/output.txt");
    if (fresh) removeTempRoot(r.root);
    return r;
}

std::string makeTempRoot(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : "";
}

bool removeTempRoot(const std::string& root) {
    std::error_code error;
    fs::remove_all(root, error);
    return !error && !fs::exists(root, error);
}

bool linkModuleDirectory(const std::string& dir, const std::vector<std::string>& libraries) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) return false;
    for (const std::string& library : libraries) {
        fs::path link = fs::path(dir) / fs::path(library).filename();
        if (fs::is_symlink(fs::symlink_status(link, error))) continue;
        fs::create_symlink(library, link, error);
        if (error) return false;
    }
    return true;
}

std::string scriptOf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

std::vector<SessionSetting> settingsOf(const std::string& text) {
    std::vector<SessionSetting> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        size_t equals = word.find('=');
        if (equals != std::string::npos) out.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    return out;
}

std::vector<SessionSetting> fixedSettings(const std::string& today, const std::string& screen) {
    std::vector<SessionSetting> out = {
        {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"TQ_FONT", "builtin"}, {"TQ_TODAY", today}};
    if (!screen.empty()) out.push_back({"TQ_SCREEN", screen});
    return out;
}

std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

std::vector<std::string> linesWith(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0) out.push_back(l);
    return out;
}

std::vector<std::string> eventsOfKinds(const std::vector<std::string>& lines, const std::vector<std::string>& kinds) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        for (const std::string& k : kinds)
            if (line.rfind("{\"event\":\"" + k + "\"", 0) == 0) out.push_back(line);
    return out;
}
