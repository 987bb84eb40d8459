/*
 * Appends analytics events as JSON lines to a bounded pair of files and reads them back for
 * printing. Append checks the setting and picks the save folder, then AppendTo builds the line,
 * rotates the file when needed and writes. Print hands each existing file to PrintFile, which
 * passes every line through Damage before echoing it. Writer and reader share the size bounds and
 * the entry's keys, so a change to either has to suit both sides.
 */
#include "core/EventLog.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Time.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // A four-digit year gives 20 characters plus the terminator, which fits the 32 bytes.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Why a line of the log is not an event; empty when it is one.
std::string Damage(const std::string& line) {
    if (line.size() > EventLog::kMaxLineBytes) return "longer than " + std::to_string(EventLog::kMaxLineBytes) + " bytes";
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    const nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_discarded()) return "not JSON";
    if (!value.is_object()) return "not a JSON object";
    // The key is looked up with contains first, because operator[] on a const JSON object requires
    // the key to exist.
    if (!value.contains("event") || !value["event"].is_string()) return "no event name";
    if (!value.contains("params") || !value["params"].is_object()) return "no parameters";
    if (!value.contains("time") || !value["time"].is_number()) return "no game time";
    if (!value.contains("run") || !value["run"].is_string()) return "no run id";
    return {};
}

} // namespace

bool EventLog::Enabled() { return gc::Settings::GetBool("analytics.log", true); }

const std::string& EventLog::RunId() {
    // The static is initialised once, so every entry of this run carries the same id: two 32-bit
    // draws as 16 hex digits, plus the terminator.
    static const std::string id = [] {
        std::random_device device;
        char text[17];
        std::snprintf(text, sizeof text, "%08x%08x", device(), device());
        return std::string(text);
    }();
    return id;
}

void EventLog::Append(const std::string& name, const nlohmann::json& params) {
    if (!Enabled()) return;
    if (!AppendTo(gc::Paths::UserDataDir(), name, params))
        gc::Log::Warning("analytics: the event " + name + " was not recorded in " + gc::Paths::UserDataDir());
}

bool EventLog::AppendTo(const std::string& dir, const std::string& name, const nlohmann::json& params) {
    const nlohmann::json entry{{"event", name},
                               {"params", params},
                               {"time", gc::Time::unscaledTime()},
                               {"at", UtcNow()},
                               {"run", RunId()}};
    // No indentation and escaped line breaks keep an entry on one line; the replace handler swaps
    // invalid UTF-8 for a substitute character instead of throwing.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (line.size() > kMaxLineBytes) {
        gc::Log::Warning("analytics: the event " + name + " is longer than " + std::to_string(kMaxLineBytes) +
                         " bytes and was not recorded");
        // The loss is already logged here; returning false would make Append warn a second time.
        return true;
    }
    const std::filesystem::path path = std::filesystem::path(dir) / kFileName;
    std::error_code ec;
    // A file that does not exist yet counts as 0 bytes. On an error file_size returns the largest
    // uintmax_t, so ec is tested before size enters the sum.
    const std::uintmax_t size = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // With the bound at 262144, a file of 262000 bytes still takes a 144-byte line, while a
    // 145-byte one rotates it first.
    if (!ec && size + line.size() > kMaxFileBytes) {
        std::filesystem::rename(path, std::filesystem::path(dir) / kOlderFileName, ec);
        if (ec) return false;
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line;
    // Flushing here makes a failed buffered write show in the result.
    return static_cast<bool>(file.flush());
}

// The returned count also rises by one for a file that cannot be opened and for one that exceeds
// the read bound.
int EventLog::Print(const std::string& dir, std::ostream& out, std::ostream& err) {
    int damaged = 0;
    bool any = false;
    for (const char* name : {kOlderFileName, kFileName}) {
        const std::string path = (std::filesystem::path(dir) / name).string();
        if (std::error_code ec; !std::filesystem::exists(path, ec)) continue;
        any = true;
        PrintFile(path, out, err, damaged);
    }
    if (!any) err << "gearcar: no events are recorded in " << dir << "\n";
    return damaged;
}

void EventLog::PrintFile(const std::string& path, std::ostream& out, std::ostream& err, int& damaged) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "gearcar: cannot read " << path << "\n";
        ++damaged;
        return;
    }
    // A file written by the game stays within its bound; a bigger one is read up to it.
    std::uintmax_t read = 0;
    std::string line;
    for (int number = 1; read < 2 * kMaxFileBytes && std::getline(file, line); ++number) {
        // The added 1 stands for the newline that getline strips.
        read += line.size() + 1;
        if (const std::string why = Damage(line); !why.empty()) {
            err << "gearcar: " << path << ":" << number << ": damaged line skipped (" << why << ")\n";
            ++damaged;
            continue;
        }
        out << line << "\n";
    }
    // The peek tells a file that ends right at the bound from one with more to read.
    if (read >= 2 * kMaxFileBytes && file.peek() != EOF) {
        err << "gearcar: " << path << " is larger than the log's bound; the rest was not read\n";
        ++damaged;
    }
}
