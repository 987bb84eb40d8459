/*
 * Plays a recording back in a headless run and tells whether the game reaches the recorded state
 * at each checkpoint. Run reads the file, fills a scratch folder with the recorded settings and
 * save, sets the recorded time zone and clock, boots the game and steps it frame by frame. Between
 * frames it first compares the checkpoint due and then applies the inputs, because a checkpoint
 * holds the state before them. The outcome goes to out as one JSON line; the exit code is 0 for a
 * match, kDiffers for a difference, and kUnreadable or 1 when the replay could not be carried out.
 */
#include "app/Replayer.h"

#include "app/GameApp.h"
#include "app/ReplayFile.h"
#include "app/SaveCommand.h"
#include "app/StateDigest.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using nlohmann::json;

namespace {

// A folder of the replay's own for its save and settings, removed at the end.
class ScratchDir {
public:
    // mkdtemp fills in the six X in place and creates the folder. On failure path_ stays empty,
    // which is how Run notices.
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gearcar-replay-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        // With an error code a failed removal is not thrown out of the destructor; what could not
        // be removed stays behind.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The recorded time zone as a fixed offset: POSIX counts the offset west of Greenwich.
void UseOffset(std::int64_t eastSeconds) {
    // East is positive in the recording and negative in TZ: 19800 seconds east gives a west of
    // -19800 and the text REC-5:30:0.
    const std::int64_t west = -eastSeconds, a = west < 0 ? -west : west;
    std::ostringstream tz;
    tz << "REC" << (west < 0 ? "-" : "+") << a / 3600 << ":" << (a / 60) % 60 << ":" << a % 60;
    setenv("TZ", tz.str().c_str(), 1);
    // Makes the C library take up the new TZ. The change holds for the whole process and is not
    // undone afterwards.
    tzset();
}

// The recorded readings of the wall clock, handed out in order.
struct ClockFeed {
    const std::vector<std::int64_t>* reads = nullptr;
    std::size_t next = 0;
    long long overrunFrame = -1; // the frame in which the game read more than was recorded
};

} // namespace

int Replayer::Run(const Options& options, std::ostream& out, std::ostream& err) {
    std::string why;
    const auto file = ReplayFile::Read(options.replay, why);
    if (!file) {
        err << "gearcar: " << why << "\n";
        return kUnreadable;
    }
    const long long recorded = file->LastFrame();
    // A recording without its end (the run crashed or was killed) was written up to its last
    // input or checkpoint; the run went on for less than a checkpoint interval after the last one,
    // so the replay goes on that far, on the clock and the frame time of a headless run, to reach
    // what stopped it.
    const long long last =
        file->end ? recorded
                  : std::max(recorded, (file->checkpoints.empty() ? 0 : file->checkpoints.back().frame) +
                                           file->header.checkEvery);
    // The loop below looks times up by frame number, so they must begin at frame 0, and a
    // recording with an end needs one for each frame: 960 times with an end at 1000 are refused.
    // Without an end fewer are accepted, since the times still being batched are lost when a run
    // stops abruptly.
    if (!file->header.frameTime &&
        (file->firstTimedFrame != 0 || (file->end && static_cast<long long>(file->frameTimes.size()) < recorded))) {
        err << "gearcar: " << options.replay << " lacks the frame times of frames it covers (the file is damaged)\n";
        return kUnreadable;
    }
    // Declared before app and therefore destroyed after it, so the folder outlasts the game
    // object.
    ScratchDir scratch;
    if (scratch.Path().empty()) {
        err << "gearcar: cannot make a folder for the replay in " << std::filesystem::temp_directory_path() << "\n";
        return 1;
    }
    Options run;
    run.headless = true;
    run.seed = file->header.seed;
    run.scene = file->header.scene;
    run.saveDir = scratch.Path() + "/save";
    run.settingsFile = scratch.Path() + "/settings.json";
    std::filesystem::create_directories(run.saveDir);
    if (!WriteFile(run.settingsFile, file->header.settings.dump())) {
        err << "gearcar: cannot write the replay's settings in " << scratch.Path() << "\n";
        return 1;
    }
    if (!file->header.save.is_null()) {
        // The import writes to the save folder the game is about to boot from. Its ordinary output
        // goes to said and is dropped, which leaves out to the result line.
        Options import = run;
        import.saveAction = Options::SaveAction::Import;
        import.importFile = scratch.Path() + "/save.json";
        std::ostringstream said;
        if (!WriteFile(import.importFile, file->header.save.dump()) || SaveCommand::Run(import, said, err) != 0) {
            err << "gearcar: the save " << options.replay << " starts from does not read\n";
            return kUnreadable;
        }
    }
    UseOffset(file->header.utcOffsetSeconds);
    ClockFeed clock{&file->clockReads};
    // Set after the import, which is no part of the recorded run, and before Boot, because the
    // recorder listens from before the first scene loads. Missing those early readings would shift
    // the later ones.
    gc::Clock::SetSource([&clock, &file, recorded] {
        if (clock.next < clock.reads->size()) return (*clock.reads)[clock.next++];
        // Past what an unended recording holds, the clock was not written down.
        if (clock.overrunFrame < 0 && (file->end || gc::Time::frameCount() <= recorded))
            clock.overrunFrame = gc::Time::frameCount();
        // Past the list the clock stands still at its last reading; only an empty list brings in
        // the system clock. The lambda cannot stop a frame, so the loop below picks up
        // overrunFrame on its next pass.
        return clock.reads->empty() ? gc::Clock::SystemNowTicks() : clock.reads->back();
    });

    GameApp app;
    if (!app.Boot(run, err)) return 1;
    // Different tables do not stop the replay, as the states may still agree. The result carries
    // the flag for whoever reads a difference.
    const bool tablesChanged = ReplayFile::TablesPrint() != file->header.tables;
    if (tablesChanged) gc::Log::Warning("the configuration tables differ from the recording's: the replay will likely differ");
    GameApp::PrepareHeadless();

    json result;
    std::size_t nextInput = 0, nextCheck = 0;
    long long lastMatch = -1;
    // Setting result is what ends the main loop, which runs while it is null. A lastMatch of -1
    // means that no checkpoint had matched yet.
    auto differs = [&](long long frame, std::vector<std::string> parts) {
        result = {{"replay", "differs"}, {"frame", frame}, {"parts", parts}, {"lastMatch", lastMatch},
                  {"checkpoint", nextCheck}};
    };
    while (result.is_null()) {
        const long long k = gc::Time::frameCount();
        // Looked at before the checkpoint, since a state built on a reading that was never
        // recorded could differ merely as a consequence.
        if (clock.overrunFrame >= 0) {
            differs(clock.overrunFrame, {"clock"});
            break;
        }
        if (nextCheck < file->checkpoints.size() && file->checkpoints[nextCheck].frame == k) {
            const auto& check = file->checkpoints[nextCheck];
            auto parts = check.digest.Differences(StateDigest::Now());
            if (!parts.empty()) {
                differs(k, parts);
                result["recordedScene"] = check.scene;
                result["scene"] = gc::Engine::Inst().Scenes().ActiveScene().Name();
                break;
            }
            lastMatch = k;
            ++nextCheck;
        }
        for (; nextInput < file->inputs.size() && file->inputs[nextInput].frame == k; ++nextInput) {
            if (std::string error = file->inputs[nextInput].event.Apply(); !error.empty()) {
                differs(k, {"input"});
                result["why"] = error;
                // Leaves only the input loop; the test of result just below ends the outer one.
                break;
            }
        }
        // Comes after the checkpoint and the inputs, so the state after the last frame is still
        // compared before the loop stops.
        if (!result.is_null() || k >= last || gc::Application::QuitRequested()) break;
        // k frames have run, so the next is frame k + 1, whose time is entry k: after 5 frames,
        // entry 5 is the time of frame 6. Past the recorded times the headless frame time steps
        // in.
        const auto timed = static_cast<std::size_t>(k);
        const float dt = file->header.frameTime         ? *file->header.frameTime
                         : timed < file->frameTimes.size() ? file->frameTimes[timed]
                                                           : GameApp::kHeadlessFrame;
        gc::Engine::Inst().Frame(dt);
    }
    if (result.is_null()) {
        // No difference was found, so the loop stopped at the last frame or because the game quit.
        // Quitting early still counts as a match if no checkpoint was left to compare.
        const bool complete = nextCheck == file->checkpoints.size();
        result = {{"replay", complete ? "match" : "differs"}, {"frames", gc::Time::frameCount()},
                  {"checkpoints", nextCheck}};
        if (!complete) result["why"] = "the game quit before the recording's end";
    }
    result["tablesChanged"] = tablesChanged;
    if (!file->end) result["ended"] = false; // the recorded run stopped without closing its recording
    if (file->cut) result["cut"] = true;
    const bool match = result["replay"] == "match";
    gc::Log::Info(match ? "the replay matches the recording at all its checkpoints"
                        : "the replay differs from the recording: " + result.dump());
    gc::Clock::SetSource(nullptr);
    app.Shutdown();
    out << result.dump() << std::endl;
    return match ? 0 : kDiffers;
}
