#include "platform/Log.h"

#include <cstdio>
#include <map>

namespace gc {
namespace {

struct LogState {
    std::FILE* file = nullptr;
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

} // namespace

void Log::Write(Level level, std::string_view line) {
    auto& s = State();
    const int len = static_cast<int>(line.size());
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Mark(level), len, line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Mark(level), len, line.data());
        std::fflush(s.file);
    }
    for (auto& [id, hook] : s.hooks) hook(level, line);
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || s.file != nullptr;
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::AddHook(Hook hook) {
    auto& s = State();
    s.hooks.emplace(s.nextHook, std::move(hook));
    return s.nextHook++;
}

void Log::RemoveHook(int id) { State().hooks.erase(id); }

} // namespace gc
