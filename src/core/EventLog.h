#pragma once
// The local analytics event log: every reported event is appended as one JSON object a line,
// {"event", "params", "time" (seconds of real time since the program started), "at" (UTC),
// "run" (an id drawn once per program run)}, to "events.jsonl" in the save folder. Nothing
// leaves the machine. The log is bounded: when a line would take the file past kMaxFileBytes
// the file becomes "events.1.jsonl" (replacing the one before) and a new file starts, so the
// two files never hold more than twice that bound. The setting "analytics.log" (default true)
// turns recording off.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <ostream>
#include <string>

class EventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr const char* kOlderFileName = "events.1.jsonl";
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;
    // An event whose line would be longer is not recorded (and named in the game's log).
    static constexpr std::size_t kMaxLineBytes = 4096;

    static bool Enabled();
    // Appends one event to the log in the save folder (nothing when recording is off).
    static void Append(const std::string& name, const nlohmann::json& params);
    // Appends one event to the log in dir (no setting consulted).
    static bool AppendTo(const std::string& dir, const std::string& name, const nlohmann::json& params);
    static const std::string& RunId();

    // Prints the log of dir, the older file first, one event a line. A damaged line is named
    // on err with its file and line number and skipped; the rest is printed. Returns how many
    // lines were damaged.
    static int Print(const std::string& dir, std::ostream& out, std::ostream& err);

private:
    static void PrintFile(const std::string& path, std::ostream& out, std::ostream& err, int& damaged);
};
