#include "app/GameApp.h"

#include "app/BootTimes.h"
#include "app/ComponentTypes.h"
#include "app/DriverKeys.h"
#include "app/Driver.h"
#include "app/Recorder.h"
#include "app/SceneSwitchProbe.h"
#include "core/DataContral.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/Screenshot.h"
#include "platform/Settings.h"
#include "platform/Window.h"

#include <chrono>
#include <csignal>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace {

// Frames of headless runs drawn offscreen ("render.headless": "offscreen") are this size.
constexpr int kOffscreenWidth = 540, kOffscreenHeight = 1170;

// Reads standard input line by line on its own thread, so a windowed game keeps drawing
// while it waits for the next request. The thread is detached and may still be blocked in a
// read when the driver loop ends, so it shares the queue with the reader instead of pointing
// into it.
class LineReader {
public:
    LineReader() : queue_(std::make_shared<Queue>()) {
        std::thread([queue = queue_] { Loop(*queue); }).detach();
    }

    // The next line; blocks when wait is set. False when no line is there (or input ended).
    bool Next(std::string& line, bool wait) {
        std::unique_lock lock(queue_->mutex);
        if (wait) queue_->ready.wait(lock, [&] { return !queue_->lines.empty() || queue_->ended; });
        if (queue_->lines.empty()) return false;
        line = std::move(queue_->lines.front());
        queue_->lines.pop_front();
        return true;
    }
    bool Ended() {
        std::lock_guard lock(queue_->mutex);
        return queue_->ended && queue_->lines.empty();
    }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::string> lines;
        bool ended = false;
    };

    static void Loop(Queue& queue) {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::lock_guard lock(queue.mutex);
            queue.lines.push_back(line);
            queue.ready.notify_one();
        }
        std::lock_guard lock(queue.mutex);
        queue.ended = true;
        queue.ready.notify_one();
    }

    std::shared_ptr<Queue> queue_;
};

} // namespace

bool GameApp::PrepareData(const Options& options, std::ostream& err) {
    std::string error;
    if (!gc::Settings::Load(options.settingsFile, &error)) {
        err << "gearcar: " << error << "\n";
        return false;
    }
    std::string saveDir = options.saveDir;
    if (saveDir.empty()) saveDir = gc::Settings::GetString("save.dir");
    if (saveDir.empty()) saveDir = gc::Paths::DefaultUserDataDir();
    // Reading the saves creates nothing: a folder that is not there is most likely mistyped.
    const bool readsOnly = options.saveAction == Options::SaveAction::Export ||
                           options.saveAction == Options::SaveAction::Check || options.events;
    if (std::error_code ec; readsOnly && !std::filesystem::is_directory(saveDir, ec)) {
        err << "gearcar: there is no save folder " << saveDir << " (mistyped?); nothing was read or created\n";
        return false;
    }
    if (!gc::Paths::SetUserDataDir(saveDir, &error)) {
        err << "gearcar: cannot use the save folder: " << error << "\n";
        return false;
    }
    return true;
}

bool GameApp::Boot(const Options& options, std::ostream& err) {
    // A closed pipe on an output is an error of that write, not the end of the process: the
    // driver then ends its run and the progress is saved.
    std::signal(SIGPIPE, SIG_IGN);
    gc::FreedMemory::KeepLargeBlocksApart();
    if (options.drive && gc::MainLoop::PacedByBrowser()) {
        err << "gearcar: --drive reads requests on standard input, which a page has not; the page reads the "
               "driver's keys through Module.gearcarGet (docs/driver.md)\n";
        return false;
    }
    if (!PrepareData(options, err)) return false;
    if (!gc::Log::OpenFile(gc::Paths::UserDataDir() + "/gearcar.log"))
        gc::Log::Warning("cannot write the log file in " + gc::Paths::UserDataDir());
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    gc::Random::Seed(seed);
    gc::Log::Info("gearcar starts: seed " + std::to_string(seed) + ", data in " + gc::Paths::UserDataDir());
    gc::Log::Info("settings: " + gc::Settings::Describe());
    Recorder::Begin(options);

    DataContral::IsDebug = gc::Settings::GetBool("debug.isDebug");
    DataContral::IsShowID = gc::Settings::GetBool("debug.isShowID");
    RegisterComponentTypes();
    RegisterAutomationKeys();
    SceneSwitchProbe::Install();
    gc::RenderSystem::Install();
    gc::EventSystem::Install();
    gc::Audio::Init(options.headless);
    gc::Application::SetBrowserless(options.headless);

    const std::string& startScene = options.scene;
    if (!gc::Paths::IsSafeResourcePath(startScene) || !gc::Resources::HasScene(startScene)) {
        err << "gearcar: there is no scene \"" << startScene << "\" in " << gc::Paths::AssetsDir() << "/scenes\n";
        return false;
    }
    auto& scenes = gc::Engine::Inst().Scenes();
    if (!scenes.LoadScene(startScene)) {
        err << "gearcar: the scene \"" << startScene << "\" is missing from " << gc::Paths::AssetsDir() << "\n";
        return false;
    }
    scenes.ApplyPendingLoad();
    if (scenes.ActiveScene().Name() != startScene) {
        err << "gearcar: the scene \"" << startScene << "\" could not be loaded (see the log)\n";
        return false;
    }
    if (std::string why; !options.record.empty() && !Recorder::Start(options.record, why)) {
        err << "gearcar: " << why << "\n";
        return false;
    }
    BootTimes::Mark("booted");
    return true;
}

int GameApp::Run(const Options& options, std::ostream& err) {
    if (options.headless) return RunHeadless(options);
    return RunWindow(options, err);
}

void GameApp::PrepareHeadless() {
    gc::Log::SetEchoToStderr(true);
    UseHeadlessRendering();
}

void GameApp::UseHeadlessRendering() {
    const std::string backend = gc::Settings::GetString("render.headless", "null");
    if (backend == "offscreen") {
        std::string error;
        if (!gc::RenderSystem::UseOffscreen(kOffscreenWidth, kOffscreenHeight, &error))
            gc::Log::Error("headless frames are not drawn: " + error);
    } else {
        if (backend != "null") gc::Log::Warning("render.headless \"" + backend + "\" is unknown (null or offscreen)");
        gc::RenderSystem::UseBackend(nullptr);
    }
}

int GameApp::RunHeadless(const Options& options) {
    PrepareHeadless();
    auto frame = [] {
        gc::Engine::Inst().Frame(kHeadlessFrame);
        Recorder::AfterFrame();
        BootTimes::FrameShown();
    };
    return RunLoop(options, frame, true);
}

int GameApp::RunWindow(const Options& options, std::ostream& err) {
    gc::Window window;
    std::string error;
    if (!window.Open("齿轮战车", &error)) {
        err << "gearcar: " << error << "\n(no display? run with --headless)\n";
        return 1;
    }
    BootTimes::Mark("window");
    gc::RenderSystem::UseBackend(window.Backend());
    // The window's backend goes with the window.
    struct BackendReset {
        ~BackendReset() { gc::RenderSystem::UseBackend(nullptr); }
    } backendReset;
    const gc::Window::Events events{[] { gc::Application::Quit(); },
                                    [](bool gained) { gc::Application::NotifyFocus(gained); }};
    auto last = std::chrono::steady_clock::now();
    auto frame = [&] {
        window.PollEvents(events);
        const auto now = std::chrono::steady_clock::now();
        // A long stall (a dragged window, a debugger) counts as a tenth of a second at most.
        const float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        Recorder::FrameTime(dt);
        gc::Engine::Inst().Frame(dt);
        Recorder::AfterFrame();
        window.Present();
        BootTimes::FrameShown();
        const int fps = std::max(1, gc::Application::TargetFrameRate());
        const auto budget = std::chrono::microseconds(1000000 / fps);
        const auto spent = std::chrono::steady_clock::now() - now;
        gc::MainLoop::NoteFrameCost(std::chrono::duration<double, std::milli>(spent).count());
        // The boot's frames follow each other at once: it waits for frames (the account's answer on
        // the next one), not for time.
        if (spent < budget && !gc::MainLoop::PacedByBrowser() && BootTimes::WorkshopShown())
            std::this_thread::sleep_for(budget - spent);
    };
    return RunLoop(options, frame, false);
}

int GameApp::RunLoop(const Options& options, const std::function<void()>& frame, bool waitForRequests) {
    if (options.drive) {
        Driver driver(frame);
        LineReader reader;
        std::string line;
        while (!driver.QuitRequested() && !gc::Application::QuitRequested()) {
            if (reader.Next(line, waitForRequests)) {
                if (line.empty()) continue;
                std::cout << driver.Handle(line) << std::endl;
                if (!std::cout) { // the reader went away: the run ends as at the end of its input
                    gc::Log::Warning("the driver's answers can no longer be written; the run ends");
                    break;
                }
            } else if (reader.Ended()) {
                break;
            } else {
                frame(); // a window keeps drawing between requests
            }
        }
        return Finish(options);
    }
    // In a browser the loop returns to the page at once and the end comes later, from a frame.
    long long frames = 0;
    int code = 0;
    gc::MainLoop::Run(
        [&] {
            if ((options.frames >= 0 && frames >= options.frames) || gc::Application::QuitRequested()) return false;
            frame();
            ++frames;
            return true;
        },
        [&] {
            code = Finish(options);
            if (gc::MainLoop::PacedByBrowser()) Shutdown();
        });
    return code;
}

int GameApp::Finish(const Options& options) {
    if (!options.screenshot.empty()) {
        std::string error;
        if (!gc::Screenshot::Save(options.screenshot, &error)) {
            gc::Log::Error("screenshot failed: " + error);
            return 1;
        }
    }
    return gc::Application::ExitCode();
}

void GameApp::Shutdown() {
    Recorder::End();
    gc::Application::NotifyQuit();
    gc::Engine::Inst().Shutdown();
    DataContral::CloseStore();
    gc::Audio::Shutdown();
    gc::Log::Info("gearcar ends");
}
