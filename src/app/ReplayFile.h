#pragma once
// The recording of a run (`--record FILE`, the driver's `record`): JSON lines. The first line is
// the header — the seed, the start scene, the settings that are not secret, the save the run
// started from (null: a new save), the time zone's offset, a fingerprint of the configuration
// tables, the checkpoint interval and the fixed frame time (null: a window's run, whose frame
// times follow in "dt" lines). Every further line carries its frame "f" (frames run so far):
//   {"f":F,"in":...}          an input given before frame F + 1 runs (see InputEvent)
//   {"f":F,"dt":[...]}        the frame times of frames F + 1, F + 2, ... (a window's run)
//   {"f":F,"clock":[...]}     what the wall clock read, in order (100-ns ticks)
//   {"f":F,"check":[...6],"scene":S}   the state after frame F (StateDigest, hexadecimal parts)
//   {"f":F,"end":true}        the recording stopped after frame F
// Reading checks every field and bounds every size, and says what is wrong at which line.
#include "app/InputEvent.h"
#include "app/StateDigest.h"

#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class ReplayFile {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kFormat = "gearcar-replay";

    struct Header {
        std::uint64_t seed = 0;
        std::string scene = "Start";
        nlohmann::json settings = nlohmann::json::object();
        nlohmann::json save; // null: a new save
        std::int64_t utcOffsetSeconds = 0;
        std::string tables; // fingerprint of the configuration document
        int checkEvery = 60;
        std::optional<float> frameTime; // nullopt: frame times are recorded frame by frame
    };
    struct TimedInput {
        long long frame;
        InputEvent event;
    };
    struct Checkpoint {
        long long frame;
        StateDigest digest;
        std::string scene;
    };

    Header header;
    std::vector<TimedInput> inputs;
    long long firstTimedFrame = 0; // frameTimes[i] is the time of frame firstTimedFrame + 1 + i
    std::vector<float> frameTimes;
    std::vector<std::int64_t> clockReads;
    std::vector<Checkpoint> checkpoints;
    std::optional<long long> end;
    bool cut = false; // the last line was cut off (the recorded run stopped abruptly)

    // A fingerprint of the configuration document in use ("none" when it cannot be read).
    static std::string TablesPrint();

    // The last frame the recording covers.
    long long LastFrame() const;

    // Reads a recording; nullopt with the reason in why (naming the line) when the file cannot be
    // read, is not a recording, comes from another version or is damaged.
    static std::optional<ReplayFile> Read(const std::string& path, std::string& why);
    // The same from a stream; name stands for the file in the messages.
    static std::optional<ReplayFile> Read(std::istream& in, const std::string& name, std::string& why);

    static nlohmann::json HeaderLine(const Header& h);
    static nlohmann::json InputLine(long long frame, const InputEvent& e);
    static nlohmann::json FrameTimesLine(long long firstFrame, const std::vector<float>& times);
    static nlohmann::json ClockLine(long long frame, const std::vector<std::int64_t>& reads);
    static nlohmann::json CheckLine(long long frame, const StateDigest& digest, const std::string& scene);
    static nlohmann::json EndLine(long long frame);

    // Bounds of what a recording may hold.
    static constexpr std::uintmax_t kMaxBytes = 512ull << 20;
    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    static constexpr long long kMaxFrame = 1'000'000'000;
    static constexpr std::size_t kMaxBatch = 100'000;

private:
    std::string ReadLine(const nlohmann::json& line);
    static std::string ReadHeader(const nlohmann::json& line, Header& h);
};
