#pragma once
// The game's one log: plain lines to standard error and to a file in the user-data folder.
// Warnings and errors are marked as such; ordinary debug lines carry no mark.
#include <functional>
#include <string>
#include <string_view>

namespace gc {

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Hook = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    // Past this size the file is rotated: it becomes path.1 (replacing an older one) and a new
    // file starts, so the log never takes more than twice this.
    static constexpr long kMaxFileBytes = 4L << 20;
    // Also append every line to this file (empty path: stop writing to a file), rotated at
    // maxBytes.
    static bool OpenFile(const std::string& path, long maxBytes = kMaxFileBytes);
    static void SetEchoToStderr(bool echo);
    // Observers of every line (tests read the log through this). Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);
};

} // namespace gc
