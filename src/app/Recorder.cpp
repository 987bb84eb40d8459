/*
 * Pointer, keyboard and focus observers and a wrapper around the wall clock feed one process-wide
 * state, which turns what they report into JSON lines. The lines are kept in memory from Begin on;
 * once Start opens a file, it receives the header, the kept lines and then each new line as it
 * comes. Frame times and clock readings are gathered in batches, which are flushed before a
 * checkpoint, an end or an input is written to the open file. Until Begin has made the state
 * active the other calls record nothing, and End closes an open file and unhooks the listeners.
 */
#include "app/Recorder.h"

#include "app/GameApp.h"
#include "app/ReplayFile.h"
#include "app/SaveCommand.h"
#include "app/StateDigest.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/TextInput.h"
#include "platform/Time.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The inputs kept from the start, for a recording started later. A run that kept more than this
// (hours of a window's mouse moves) can still be recorded from the start by --record.
constexpr std::size_t kMaxKeptBytes = 256u << 20;
// Frame times and clock readings go out in lines of this many.
constexpr std::size_t kBatch = 600;

struct State {
    bool active = false;
    ReplayFile::Header header;
    std::vector<std::string> kept; // the lines since the start, without checkpoints and end
    std::size_t keptBytes = 0;
    bool keptAll = true;
    // Frame times not yet emitted. timesFirst is the number of frames run before the first of
    // them.
    std::vector<float> times;
    long long timesFirst = 0;
    std::vector<std::int64_t> clock;
    std::unique_ptr<std::ofstream> out;
    std::string path;
    std::string lastScene;
    // The frame of the last checkpoint, so that Stop does not write a second one for the same
    // frame; the reader refuses two.
    long long lastCheck = -1;
    // A checkpoint holds the state right after a frame, before the inputs given after it; one
    // due while such inputs were given waits for the end of the next frame.
    bool inputsSinceFrame = false;
    bool checkDue = false;
    long long checkpoints = 0;
    int focusListener = 0;
};

State& S() {
    static State state;
    return state;
}

// Hands one line to the kept list, the open file or both. keep is false for checkpoints and the
// end, which belong to a single file and not to the run.
void Emit(const nlohmann::json& line, bool keep) {
    State& s = S();
    // The replace handler writes a substitute character for invalid UTF-8, where the default would
    // throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (keep && s.keptAll) {
        s.keptBytes += text.size() + 1;
        // Past the limit the whole list goes, because a list with a gap could not be replayed from
        // the first frame. Start then refuses, while a file already open goes on receiving lines.
        if (s.keptBytes > kMaxKeptBytes) {
            s.keptAll = false;
            s.kept = {};
            gc::Log::Warning("the run's inputs outgrew what is kept for a later recording; only --record records it now");
        } else {
            s.kept.push_back(text);
        }
    }
    if (s.out) *s.out << text << '\n';
}

// 600 times gathered from frame 0 go out under f 0, and timesFirst moves to 600 for the next
// batch; the reader insists on this continuity. Clock readings carry the frame count at the moment
// of the flush.
void FlushBatches() {
    State& s = S();
    if (!s.times.empty()) {
        Emit(ReplayFile::FrameTimesLine(s.timesFirst, s.times), true);
        s.timesFirst += static_cast<long long>(s.times.size());
        s.times.clear();
    }
    if (!s.clock.empty()) {
        Emit(ReplayFile::ClockLine(gc::Time::frameCount(), s.clock), true);
        s.clock.clear();
    }
}

// Needs an open file, as it uses s.out without testing it. The batches go first, so that the file
// already holds the times and readings that led to this state.
void Check() {
    State& s = S();
    FlushBatches();
    const long long frame = gc::Time::frameCount();
    Emit(ReplayFile::CheckLine(frame, StateDigest::Now(), s.lastScene), false);
    s.lastCheck = frame;
    ++s.checkpoints;
    s.out->flush();
}

// The save the run starts from: null for a new save.
nlohmann::json StartingSave() {
    std::error_code ec;
    // With an error code exists does not throw; a path it cannot examine counts as a new save.
    if (!std::filesystem::exists(gc::Paths::UserDataDir() + "/" + gc::SaveStore::FileName, ec)) return nullptr;
    nlohmann::json doc;
    std::ostringstream why;
    if (SaveCommand::ReadDocument(doc, why)) return doc;
    gc::Log::Warning("the recording cannot keep the save the run starts from (" + why.str() +
                     "); its replay starts from a new save and will differ");
    return nullptr;
}

} // namespace

// Takes the header's values now, as the run starts, although the header is written only when Start
// opens a file.
void Recorder::Begin(const Options& options) {
    State& s = S();
    if (s.active || (options.record.empty() && !options.drive)) return;
    s.active = true;
    s.header.seed = gc::Random::CurrentSeed();
    s.header.scene = options.scene;
    s.header.settings = gc::Settings::Public();
    s.header.settings.erase("save.dir"); // a replay plays in a folder of its own
    s.header.save = StartingSave();
    const std::int64_t now = gc::Clock::UtcNowTicks();
    // Ticks to seconds: two hours east is 72,000,000,000 ticks, or 7200 seconds. This one offset
    // stands for the whole run.
    s.header.utcOffsetSeconds = gc::Clock::LocalOffsetTicks(now) / gc::Clock::TicksPerSecond;
    s.header.tables = ReplayFile::TablesPrint();
    s.header.checkEvery = options.checkEvery;
    // With a fixed frame time in the header FrameTime drops what it is given; the reader refuses a
    // file that has both.
    if (options.headless) s.header.frameTime = GameApp::kHeadlessFrame;
    s.timesFirst = gc::Time::frameCount();
    gc::Input::SetObserver([](const gc::PointerEvent& e) { Note(InputEvent::Pointer(e)); });
    gc::TextInput::SetObserver([](const gc::TextInput::Typed& t) { Note(InputEvent::Keyboard(t)); });
    s.focusListener = gc::Application::AddFocusListener([](bool gained) { Note(InputEvent::Flag(InputEvent::Kind::Focus, gained)); });
    // Set after the reading taken above, which therefore stays out of the recording. A replay
    // hands readings out purely in order, so one too many at the front would shift all the others.
    gc::Clock::SetSource([] {
        const std::int64_t t = gc::Clock::SystemNowTicks();
        S().clock.push_back(t);
        if (S().clock.size() >= kBatch) FlushBatches();
        return t;
    });
}

void Recorder::End() {
    State& s = S();
    if (!s.active) return;
    if (s.out) {
        std::string why;
        Stop(why);
    }
    gc::Input::SetObserver(nullptr);
    gc::TextInput::SetObserver(nullptr);
    gc::Application::RemoveListener(s.focusListener);
    gc::Clock::SetSource(nullptr);
    // This also clears active, which turns Note, FrameTime and AfterFrame into no-ops, and drops
    // the kept lines and the checkpoint count.
    s = State{};
}

void Recorder::Note(const InputEvent& e) {
    State& s = S();
    if (!s.active) return;
    s.inputsSinceFrame = true;
    // Everything up to an input reaches the file before it acts, so a run that crashes in what
    // the input started leaves a recording that leads up to the crash.
    if (s.out) FlushBatches();
    Emit(ReplayFile::InputLine(gc::Time::frameCount(), e), true);
    if (s.out) s.out->flush();
}

void Recorder::FrameTime(float seconds) {
    State& s = S();
    if (!s.active || s.header.frameTime) return;
    s.times.push_back(seconds);
    if (s.times.size() >= kBatch) FlushBatches();
}

void Recorder::AfterFrame() {
    State& s = S();
    if (!s.active) return;
    const std::string& scene = gc::Engine::Inst().Scenes().ActiveScene().Name();
    const bool switched = scene != s.lastScene;
    s.lastScene = scene;
    s.inputsSinceFrame = false;
    // With checkEvery at 60 this falls on frames 60, 120 and so on, besides scene switches and a
    // checkpoint Start had to put off. checkEvery is a divisor here and must not be 0.
    if (s.out && (s.checkDue || switched || gc::Time::frameCount() % s.header.checkEvery == 0)) Check();
    s.checkDue = false;
}

bool Recorder::Start(const std::string& path, std::string& why) {
    State& s = S();
    if (!s.active) {
        why = "this run keeps no inputs to record (start it with --record or --drive)";
        return false;
    }
    if (s.out) {
        why = "the run is being recorded to " + s.path + " already";
        return false;
    }
    if (!s.keptAll) {
        why = "the run is too long to record from its start now; start it with --record";
        return false;
    }
    auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) {
        why = "cannot write the recording " + path;
        return false;
    }
    // Has to run while s.out is still null: the pending times and readings join the kept lines and
    // reach the file once, through the loop below.
    FlushBatches();
    *out << ReplayFile::HeaderLine(s.header).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    for (const std::string& line : s.kept) *out << line << '\n';
    s.out = std::move(out);
    s.path = path;
    s.checkpoints = 0;
    // Gives the first checkpoint its scene name, and keeps the next AfterFrame from taking the
    // current scene for a switch.
    s.lastScene = gc::Engine::Inst().Scenes().ActiveScene().Name();
    if (s.inputsSinceFrame) s.checkDue = true;
    else Check();
    gc::Log::Info("recording the run to " + path + " (from its first frame; checkpoints from frame " +
                  std::to_string(gc::Time::frameCount()) + ")");
    return true;
}

bool Recorder::Stop(std::string& why) {
    State& s = S();
    if (!s.out) {
        why = "no recording is open";
        return false;
    }
    // A closing checkpoint, unless this frame has one or inputs came after the frame, when the
    // state is no longer the one the frame left.
    if (s.lastCheck != gc::Time::frameCount() && !s.inputsSinceFrame) Check();
    FlushBatches();
    Emit(ReplayFile::EndLine(gc::Time::frameCount()), false);
    s.out->close();
    // A stream keeps its failure once a write has gone wrong, so this one test after close covers
    // everything written to the file.
    const bool written = !s.out->fail();
    s.out.reset();
    gc::Log::Info("the recording " + s.path + " ends at frame " + std::to_string(gc::Time::frameCount()) + " with " +
                  std::to_string(s.checkpoints) + " checkpoints");
    if (!written) why = "the recording " + s.path + " could not be written completely";
    return written;
}

bool Recorder::Recording() { return static_cast<bool>(S().out); }

long long Recorder::Checkpoints() { return S().checkpoints; }
