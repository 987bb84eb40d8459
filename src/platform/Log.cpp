/*
 * Sends each line to standard error, then to an optional file, then to the hooks, all through one
 * process-wide state. The file's size is measured once on opening and then counted as lines are
 * written, so Write can decide on rotation without asking the file system.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <string>

namespace gc {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    std::string path;
    long size = 0; // bytes in the file
    long maxBytes = Log::kMaxFileBytes;
    bool echo = true;
    std::map<int, Log::Hook> hooks;
    int nextHook = 1;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    // Never freed: objects destroyed at exit may still log.
    static LogState* state = new LogState;
    return *state;
}

const char* Mark(Log::Level level) {
    switch (level) {
    case Log::Level::Warning: return "[warning] ";
    case Log::Level::Error: return "[error] ";
    default: return "";
    }
}

// Moves a full file aside as path.1 and starts a new one; true when a file is open after.
bool Rotate(LogState& s) {
    if (s.file) std::fclose(s.file);
    std::rename(s.path.c_str(), (s.path + ".1").c_str());
    s.file = std::fopen(s.path.c_str(), "a");
    s.size = 0;
    return s.file != nullptr;
}

} // namespace

void Log::Write(Level level, std::string_view line) {
    auto& s = State();
    const int len = static_cast<int>(line.size());
    // A string_view need not end in a zero byte, so the length is passed with the text.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Mark(level), len, line.data());
    if (s.file) {
        const int written = std::fprintf(s.file, "%s%.*s\n", Mark(level), len, line.data());
        std::fflush(s.file);
        s.size += written > 0 ? written : 0;
        // Checked after the write, so a line is not split between two files.
        if (s.size > s.maxBytes) Rotate(s);
    }
    for (auto& [id, hook] : s.hooks) hook(level, line);
}

bool Log::OpenFile(const std::string& path, long maxBytes) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.maxBytes = maxBytes;
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    // An empty path asks for no file and so succeeds; a path that cannot be opened returns false.
    if (!s.file) return path.empty();
    std::fseek(s.file, 0, SEEK_END);
    s.size = std::ftell(s.file);
    // A file already past the limit when opened is rotated at once.
    return s.size <= s.maxBytes || Rotate(s);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::AddHook(Hook hook) {
    auto& s = State();
    s.hooks.emplace(s.nextHook, std::move(hook));
    return s.nextHook++;
}

void Log::RemoveHook(int id) { State().hooks.erase(id); }

} // namespace gc
