/*
 * Turns the JSON lines of a recording into a checked ReplayFile, and builds the lines that make
 * one up. Read goes through the text in order: the first line that is not blank must be the
 * header, which ReadHeader checks, and ReadLine sorts each later one by its keys into inputs,
 * frame times, clock readings, checkpoints or the end. Both return an empty string on success and
 * otherwise a complaint, to which Read adds the path and the line number. Several checks compare a
 * line with those before it, so they depend on file order. The line builders check nothing and
 * leave the serialising to their caller.
 */
#include "app/ReplayFile.h"

#include "core/DataContral.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

using nlohmann::json;

namespace {

constexpr std::int64_t kMaxUtcOffsetSeconds = 18 * 3600;
constexpr std::size_t kMaxSceneName = 256;
constexpr std::size_t kMaxTablesPrint = 64;

// The next line of in, at most kMaxLineBytes (false at the end of the file); longer reads as too
// long, and complete tells whether the line ended with its newline.
bool NextLine(std::istream& in, std::string& line, bool& tooLong, bool& complete) {
    line.clear();
    tooLong = false;
    complete = false;
    int c;
    bool any = false;
    while ((c = in.get()) != EOF) {
        any = true;
        // The assignment is meant: it marks the line as complete and returns true in one step.
        if (c == '\n') return complete = true;
        // Tested before the byte is added, so a line of exactly kMaxLineBytes still passes. The
        // rest of a longer one is skipped without being stored.
        if (line.size() >= ReplayFile::kMaxLineBytes) {
            tooLong = true;
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // Bytes at the end of the file without a newline still count as a line, with complete left
    // false. Only when nothing at all was read does the reading end.
    return any;
}

// Only whole numbers pass; 3.0 is refused because it parses as floating point. An unsigned value
// beyond the signed range turns negative in the conversion and fails the range test.
bool ReadFrame(const json& line, long long& frame) {
    const auto f = line.find("f");
    if (f == line.end() || !f->is_number_integer()) return false;
    frame = f->get<long long>();
    return frame >= 0 && frame <= ReplayFile::kMaxFrame;
}

// A non-empty array of at most kMaxBatch entries under key.
const json* Batch(const json& line, const char* key) {
    const auto it = line.find(key);
    if (it == line.end() || !it->is_array() || it->empty() || it->size() > ReplayFile::kMaxBatch) return nullptr;
    // The pointer leads into line and is valid only as long as line is.
    return &*it;
}

} // namespace

// The hash is written in hexadecimal without leading zeros. The recorder stores this text and the
// replay compares it with its own, so only equality counts.
std::string ReplayFile::TablesPrint() {
    std::string bytes, error;
    if (!gc::Resources::LoadBytes(DataContral::ConfigurationsFile, bytes, &error)) return "none";
    std::ostringstream hex;
    hex << std::hex << StateDigest::Hash(bytes);
    return hex.str();
}

// Without an end line, this is the furthest frame that times, inputs or checkpoints reach. Inputs
// and checkpoints are in ascending order, so looking at the last of each is enough. With 600 times
// from frame 0, a last input at 640 and a last checkpoint at 600, the result is 640. Clock lines
// do not count, as their frames are not stored.
long long ReplayFile::LastFrame() const {
    if (end) return *end;
    long long last = firstTimedFrame + static_cast<long long>(frameTimes.size());
    if (!inputs.empty()) last = std::max(last, inputs.back().frame);
    if (!checkpoints.empty()) last = std::max(last, checkpoints.back().frame);
    return last;
}

std::optional<ReplayFile> ReplayFile::Read(const std::string& path, std::string& why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // Tested before the size, because file_size returns the largest possible value on an error and
    // the file would be reported as too large.
    if (ec || !in) {
        why = "cannot read the recording " + path;
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        why = path + " is larger than 512 MiB, more than any recording holds";
        return std::nullopt;
    }
    return Read(in, path, why);
}

std::optional<ReplayFile> ReplayFile::Read(std::istream& in, const std::string& path, std::string& why) {
    ReplayFile file;
    std::string text;
    bool tooLong = false, complete = false;
    long long number = 0;
    auto fail = [&](const std::string& what) {
        why = path + " line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    bool haveHeader = false;
    while (NextLine(in, text, tooLong, complete)) {
        ++number;
        if (tooLong) return fail("longer than 1 MiB, longer than any line of a recording");
        // Blank lines are passed over but still counted, so the number in a message matches the
        // file.
        if (text.empty()) continue;
        // With exceptions turned off, text that is not JSON comes back as a discarded value.
        const json line = json::parse(text, nullptr, false);
        // A run that stopped abruptly (a crash, a kill) leaves its last line cut: the recording
        // then ends before it.
        if (line.is_discarded() && !complete && haveHeader) {
            // Reached only by a last line that lacks its newline. A broken line that has one was
            // damaged, not cut, and fails further down.
            file.cut = true;
            break;
        }
        if (!haveHeader) {
            // The object test must come before value, which throws on other types. A missing
            // format gives null, which differs from kFormat.
            if (line.is_discarded() || !line.is_object() || line.value("format", json()) != kFormat) {
                why = path + " is not a gearcar recording (its first line is not a recording's header)";
                return std::nullopt;
            }
            if (std::string error = ReadHeader(line, file.header); !error.empty()) return fail(error);
            haveHeader = true;
            continue;
        }
        if (line.is_discarded() || !line.is_object()) return fail("not a JSON object (the file is damaged)");
        if (file.end) return fail("a line after the recording's end");
        if (std::string error = file.ReadLine(line); !error.empty()) return fail(error);
    }
    if (!haveHeader) {
        why = path + " is empty, not a gearcar recording";
        return std::nullopt;
    }
    return file;
}

// Fills h field by field and stops at the first complaint. Each key must be present, even where
// null is a permitted value. The version comes first, so a recording of another version is
// reported as such and not by some field that changed.
std::string ReplayFile::ReadHeader(const json& line, Header& h) {
    const auto version = line.find("version");
    if (version == line.end() || !version->is_number_integer()) return "the header has no version";
    if (*version != kVersion)
        return "a recording of version " + version->dump() + "; this game plays version " + std::to_string(kVersion);
    const auto seed = line.find("seed");
    // The parser stores a whole number without a minus sign as unsigned, so this refuses -1 and
    // 1.5 alike.
    if (seed == line.end() || !seed->is_number_unsigned()) return "the header's \"seed\" must be a whole number of 0 or more";
    h.seed = seed->get<std::uint64_t>();
    const auto scene = line.find("scene");
    // The order matters: get_ref throws unless the value is a string, and the path test then sees
    // at most 256 bytes.
    if (scene == line.end() || !scene->is_string() || scene->get_ref<const std::string&>().size() > kMaxSceneName ||
        !gc::Paths::IsSafeResourcePath(scene->get<std::string>()))
        return "the header's \"scene\" must name a scene";
    h.scene = scene->get<std::string>();
    const auto settings = line.find("settings");
    if (settings == line.end() || !settings->is_object()) return "the header's \"settings\" must be an object";
    h.settings = *settings;
    const auto save = line.find("save");
    if (save == line.end() || !(save->is_null() || save->is_object()))
        return "the header's \"save\" must be an object or null (a new save)";
    h.save = *save;
    const auto offset = line.find("utcOffset");
    if (offset == line.end() || !offset->is_number_integer() || std::abs(offset->get<std::int64_t>()) > kMaxUtcOffsetSeconds)
        return "the header's \"utcOffset\" must be seconds within ±18 hours";
    h.utcOffsetSeconds = offset->get<std::int64_t>();
    const auto tables = line.find("tables");
    if (tables == line.end() || !tables->is_string() || tables->get_ref<const std::string&>().size() > kMaxTablesPrint)
        return "the header's \"tables\" must be the tables' fingerprint";
    h.tables = tables->get<std::string>();
    const auto every = line.find("checkEvery");
    // The replay of a recording without an end runs up to this many frames past its last
    // checkpoint, so the upper bound also limits that stretch.
    if (every == line.end() || !every->is_number_integer() || *every < 1 || *every > 100000)
        return "the header's \"checkEvery\" must be 1 to 100000 frames";
    h.checkEvery = every->get<int>();
    const auto frame = line.find("frameTime");
    if (frame == line.end() || !(frame->is_null() || frame->is_number())) return "the header's \"frameTime\" must be a number or null";
    // A null leaves h.frameTime empty, which is what lets ReadLine accept "dt" lines.
    if (frame->is_number()) {
        const double dt = frame->get<double>();
        if (!(dt > 0 && dt <= 1)) return "the header's \"frameTime\" must be above 0 and at most 1 second";
        h.frameTime = static_cast<float>(dt);
    }
    return {};
}

// The keys are tried in a fixed order and the first one present decides the kind. A list may
// already have grown when a complaint is returned; Read then gives up the whole file, so the
// partial entries are never used.
std::string ReplayFile::ReadLine(const json& line) {
    long long frame = 0;
    if (!ReadFrame(line, frame)) return "no frame \"f\" from 0 to 10^9";
    if (line.contains("in")) {
        // Equal frames are fine, since several inputs can precede one frame. The replay walks the
        // list once from the front and would get stuck at an input whose frame has passed.
        if (!inputs.empty() && frame < inputs.back().frame) return "an input of an earlier frame than the one before it";
        std::string why;
        auto e = InputEvent::FromJson(line, why);
        if (!e) return why;
        inputs.push_back({frame, std::move(*e)});
        return {};
    }
    if (line.contains("dt")) {
        if (header.frameTime) return "frame times in a recording with a fixed frame time";
        const json* times = Batch(line, "dt");
        if (!times) return "\"dt\" must be a list of 1 to 100000 frame times";
        // The first batch sets the starting frame, and each later one must begin where the times
        // so far end: after 600 times from frame 0, only f 600 is accepted.
        if (frameTimes.empty()) firstTimedFrame = frame;
        else if (frame != firstTimedFrame + static_cast<long long>(frameTimes.size()))
            return "frame times that do not follow the ones before them";
        for (const json& dt : *times) {
            // Zero is allowed here, unlike for the header's fixed frame time.
            if (!dt.is_number() || !(dt.get<double>() >= 0 && dt.get<double>() <= 1))
                return "a frame time outside 0 to 1 second";
            frameTimes.push_back(dt.get<float>());
        }
        return {};
    }
    // The line's frame was checked above but is not stored, because the replay hands out readings
    // by order alone.
    if (line.contains("clock")) {
        const json* reads = Batch(line, "clock");
        if (!reads) return "\"clock\" must be a list of 1 to 100000 clock readings";
        for (const json& t : *reads) {
            if (!t.is_number_integer() || t.get<std::int64_t>() < 0 || t.get<std::int64_t>() > gc::Clock::MaxTicks)
                return "a clock reading that is no moment";
            clockReads.push_back(t.get<std::int64_t>());
        }
        return {};
    }
    if (line.contains("check")) {
        const auto check = line.find("check");
        const auto scene = line.find("scene");
        // The count has to be right before the loop below, which indexes the array by part.
        if (!check->is_array() || check->size() != StateDigest::kParts) return "\"check\" must list the state's six parts";
        if (scene == line.end() || !scene->is_string() || scene->get_ref<const std::string&>().size() > kMaxSceneName)
            return "a checkpoint without its scene";
        std::array<std::string, StateDigest::kParts> hex;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            if (!(*check)[i].is_string()) return "a checkpoint part that is not a text";
            hex[i] = (*check)[i].get<std::string>();
        }
        Checkpoint c{frame, {}, scene->get<std::string>()};
        if (!StateDigest::FromHex(hex, c.digest)) return "a checkpoint part that is not sixteen hexadecimal digits";
        // Strictly ascending, because the replay compares one checkpoint per frame and would never
        // get past a second one for the same frame.
        if (!checkpoints.empty() && frame <= checkpoints.back().frame) return "a checkpoint that does not follow the one before it";
        checkpoints.push_back(std::move(c));
        return {};
    }
    if (line.contains("end")) {
        // On a const object [] needs the key to exist, which contains has just established.
        if (line["end"] != true) return "\"end\" must be true";
        end = frame;
        return {};
    }
    return "a line of no known kind";
}

// Must stay in step with ReadHeader, which refuses a header lacking one of these keys. That is why
// an empty frameTime is written as null and not left out.
json ReplayFile::HeaderLine(const Header& h) {
    return {{"format", kFormat},
            {"version", kVersion},
            {"seed", h.seed},
            {"scene", h.scene},
            {"settings", h.settings},
            {"save", h.save},
            {"utcOffset", h.utcOffsetSeconds},
            {"tables", h.tables},
            {"checkEvery", h.checkEvery},
            {"frameTime", h.frameTime ? json(*h.frameTime) : json()}};
}

// The event's own keys are merged in beside f; one of the same name would replace it.
json ReplayFile::InputLine(long long frame, const InputEvent& e) {
    json line{{"f", frame}};
    line.update(e.ToJson());
    return line;
}

json ReplayFile::FrameTimesLine(long long firstFrame, const std::vector<float>& times) {
    return {{"f", firstFrame}, {"dt", times}};
}

json ReplayFile::ClockLine(long long frame, const std::vector<std::int64_t>& reads) {
    return {{"f", frame}, {"clock", reads}};
}

json ReplayFile::CheckLine(long long frame, const StateDigest& digest, const std::string& scene) {
    return {{"f", frame}, {"check", digest.Hex()}, {"scene", scene}};
}

json ReplayFile::EndLine(long long frame) { return {{"f", frame}, {"end", true}}; }
