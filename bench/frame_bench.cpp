// The battle frame as a new player first sees it (a boot from a new save with the privacy terms
// agreed to, then the battle scene in its first assembly: board, offers, counters, the workshop
// backdrop), drawn by the software renderer at the headless picture size of 540 × 1170; beside
// it, the floor: a bare SDL replay of the same draws from textures made beforehand at the size
// they are drawn. The frames also report their heap allocations (this program counts every
// operator new).
#include "AllocationCounter.h"
#include "DrawReplay.h"
#include "TempDir.h"

#include "app/GameApp.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "core/SceneControl.h"
#include "core/save/PlayerInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/RenderList.h"
#include "platform/RenderSystem.h"
#include "platform/ScaledPictures.h"
#include "platform/Scene.h"
#include "platform/SdlRenderBackend.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/PrivacyPanel.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 1170;
constexpr float kScale = 0.5f; // output pixels per reference pixel
constexpr float kFrame = 1.0f / 60;

// Boots the game once for the whole program and opens the battle scene.
bool BattleScene() {
    static const bool open = [] {
        static const TempDir saves("gearcar-frame-bench");
        Options options;
        options.headless = true;
        options.seed = 3;
        options.saveDir = saves.Path();
        static GameApp app;
        if (!app.Boot(options, std::cerr)) return false;
        gc::Log::SetEchoToStderr(false);
        gc::RenderSystem::UseBackend(nullptr);
        auto& engine = gc::Engine::Inst();
        for (int i = 0; i < 600 && engine.Scenes().ActiveScene().Name() != "ReadyScene"; ++i) {
            engine.Frame(kFrame);
            // A new player agrees to the privacy terms first.
            if (auto* consent = UIRoot::Inst ? UIRoot::Inst->Get<PrivacyPanel>() : nullptr) consent->YesBtnCB();
        }
        // A player past the guided sequences: the measured frame has no tutorial overlay over it.
        for (bool PlayerInfo::*flag : {&PlayerInfo::ShowNewTutorial, &PlayerInfo::ShowWeaponTutorial,
                                       &PlayerInfo::ShowCarTutorial, &PlayerInfo::ShowFlyTutorial})
            DataContral::playerData.get()->*flag = false;
        SceneControl::LoadScene(SceneType::MainScene, LevelType::Main, true, nullptr);
        for (int i = 0; i < 600; ++i) engine.Frame(kFrame); // past the cover that opens the assembly
        return engine.Scenes().ActiveScene().Name() == "MainScene";
    }();
    return open;
}

// Runs frames with the current backend, reporting allocations per frame.
void RunFrames(benchmark::State& state) {
    auto& engine = gc::Engine::Inst();
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame); // caches filled, the scene settled
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) engine.Frame(kFrame);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before),
                                                        benchmark::Counter::kAvgIterations);
}

// Only the drawing of one battle frame: building its list and drawing it, again and again.
void BM_BattleFrameDrawing(benchmark::State& state) {
    if (!BattleScene()) return state.SkipWithError("the battle scene could not be opened");
    if (!gc::RenderSystem::UseOffscreen(kWidth, kHeight, nullptr)) return state.SkipWithError("no offscreen renderer");
    for (int i = 0; i < 3; ++i) gc::RenderSystem::DrawFrame();
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) gc::RenderSystem::DrawFrame();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["copies_MiB"] = static_cast<double>(gc::ScaledPictures::Bytes()) / (1 << 20);
    gc::RenderSystem::UseBackend(nullptr);
}
BENCHMARK(BM_BattleFrameDrawing)->Unit(benchmark::kMicrosecond);

// The same draws on bare SDL: the frame's list is turned once into SDL calls (a DrawReplay),
// each sprite and glyph copied from its own picture made at the size it is drawn, fills and other
// shapes as geometry.
class BareRecorder {
public:
    explicit BareRecorder(DrawReplay& replay) : replay_(replay) {}

    void Record(const gc::RenderList& list, float scale) {
        auto& vertices = replay_.Vertices();
        for (const gc::RenderVertex& v : list.Vertices())
            vertices.push_back({{v.position.x * scale, v.position.y * scale},
                                {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                                {v.uv.x, v.uv.y}});
        const auto& indices = list.Indices();
        for (const gc::DrawCommand& cmd : list.Commands()) {
            const SDL_BlendMode blend = cmd.blend == gc::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            const SDL_Surface* pixels = cmd.picture ? Source(cmd) : nullptr;
            if (cmd.picture && !pixels) continue;
            for (std::uint32_t i = 0; i < cmd.indexCount; i += cmd.quads ? 6 : cmd.indexCount) {
                const int first = indices[cmd.firstIndex + i];
                gc::SdlRenderBackend::CopyCall copy{};
                if (cmd.quads && pixels &&
                    gc::SdlRenderBackend::Classify(&vertices[static_cast<std::size_t>(first)], pixels->w, pixels->h,
                                                   copy) == gc::SdlRenderBackend::QuadDraw::Copy) {
                    const int picture = Scaled(pixels, copy);
                    const SDL_Color c = vertices[static_cast<std::size_t>(first)].color;
                    replay_.Add({picture, blend, c, SDL_Rect{0, 0, static_cast<int>(copy.dst.w), static_cast<int>(copy.dst.h)},
                                 copy.dst, copy.angle, copy.flip, 0, 0});
                } else {
                    const int picture = pixels ? Scaled(pixels, {{0, 0, pixels->w, pixels->h}, {0, 0, 1, 1}, 0, {}}) : -1;
                    replay_.Add({picture, blend, {}, {}, {}, 0, SDL_FLIP_NONE, cmd.firstIndex + i,
                                 cmd.quads ? 6 : cmd.indexCount});
                }
            }
        }
        replay_.Indices() = indices;
        const gc::Color bg = gc::RenderSystem::Background();
        replay_.SetBackground({Channel(bg.r), Channel(bg.g), Channel(bg.b), 255});
    }

private:
    static Uint8 Channel(float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }
    // The pixels a command draws (the white silhouette for a flash pass).
    SDL_Surface* Source(const gc::DrawCommand& cmd) {
        return cmd.silhouette ? cmd.picture->Silhouette() : cmd.picture->Surface();
    }
    // A picture of the copy's source rectangle at the size it is drawn.
    int Scaled(const SDL_Surface* pixels, const gc::SdlRenderBackend::CopyCall& copy) {
        const int w = std::max(1, static_cast<int>(copy.dst.w)), h = std::max(1, static_cast<int>(copy.dst.h));
        const auto key = std::make_tuple(pixels, copy.src.x, copy.src.y, copy.src.w, copy.src.h, w, h);
        if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, pixels->format->format);
        SDL_Rect src = copy.src, dst{0, 0, w, h};
        SDL_SetSurfaceBlendMode(const_cast<SDL_Surface*>(pixels), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(const_cast<SDL_Surface*>(pixels), &src, scaled, &dst);
        SDL_SetSurfaceBlendMode(const_cast<SDL_Surface*>(pixels), SDL_BLENDMODE_BLEND);
        return pictures_[key] = replay_.AddPicture(scaled);
    }

    DrawReplay& replay_;
    std::map<std::tuple<const SDL_Surface*, int, int, int, int, int, int>, int> pictures_;
};

// A software renderer on a picture of the headless size, for replaying.
class BareReplay {
public:
    bool Open() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        return renderer_ != nullptr;
    }
    ~BareReplay() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Replays the frame of list on bare SDL, again and again.
void ReplayOnBareSdl(benchmark::State& state, const gc::RenderList& list) {
    BareReplay bare;
    if (!bare.Open()) return state.SkipWithError("no software renderer");
    DrawReplay replay; // destroyed before the renderer
    BareRecorder(replay).Record(list, kScale);
    if (!replay.Upload(bare.Renderer())) return state.SkipWithError("no textures");
    replay.Replay(bare.Renderer());
    for (auto _ : state) replay.Replay(bare.Renderer());
    state.counters["draws"] = static_cast<double>(replay.Calls());
}

void BM_BareSdlReplayOfTheBattleFrame(benchmark::State& state) {
    if (!BattleScene()) return state.SkipWithError("the battle scene could not be opened");
    gc::RenderList list;
    gc::RenderSystem::BuildFrame(list, kScale, true); // the list the drawn frames build, for the same output
    ReplayOnBareSdl(state, list);
}
BENCHMARK(BM_BareSdlReplayOfTheBattleFrame)->Unit(benchmark::kMicrosecond);

// Whole frames (the game runs on), after the drawing benchmarks so that those draw the frame the
// scene opened on.
void BM_BattleFrameHeadless(benchmark::State& state) {
    if (!BattleScene()) return state.SkipWithError("the battle scene could not be opened");
    gc::RenderSystem::UseBackend(nullptr);
    RunFrames(state);
}
BENCHMARK(BM_BattleFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameDrawn(benchmark::State& state) {
    if (!BattleScene()) return state.SkipWithError("the battle scene could not be opened");
    if (!gc::RenderSystem::UseOffscreen(kWidth, kHeight, nullptr)) return state.SkipWithError("no offscreen renderer");
    RunFrames(state);
    gc::RenderSystem::UseBackend(nullptr);
}
BENCHMARK(BM_BattleFrameDrawn)->Unit(benchmark::kMicrosecond);

// The widget gallery (every interface widget on one screen: sliced frames and buttons, masks,
// text, icons with grey and outline looks), drawn the same two ways. It runs after every battle
// benchmark, since it replaces their scene.
bool WidgetGallery() {
    if (!BattleScene()) return false;
    static const bool open = [] {
        auto& scenes = gc::Engine::Inst().Scenes();
        if (!scenes.LoadScene("Widgets")) return false;
        for (int i = 0; i < 3; ++i) gc::Engine::Inst().Frame(kFrame);
        return scenes.ActiveScene().Name() == "Widgets";
    }();
    return open;
}

void BM_WidgetGalleryDrawing(benchmark::State& state) {
    if (!WidgetGallery()) return state.SkipWithError("the widget gallery could not be opened");
    if (!gc::RenderSystem::UseOffscreen(kWidth, kHeight, nullptr)) return state.SkipWithError("no offscreen renderer");
    for (int i = 0; i < 3; ++i) gc::RenderSystem::DrawFrame();
    for (auto _ : state) gc::RenderSystem::DrawFrame();
    gc::RenderSystem::UseBackend(nullptr);
}
BENCHMARK(BM_WidgetGalleryDrawing)->Unit(benchmark::kMicrosecond);

void BM_BareSdlReplayOfTheWidgetGallery(benchmark::State& state) {
    if (!WidgetGallery()) return state.SkipWithError("the widget gallery could not be opened");
    gc::RenderList list;
    gc::RenderSystem::BuildFrame(list, static_cast<float>(kHeight) / 2340, true);
    ReplayOnBareSdl(state, list);
}
BENCHMARK(BM_BareSdlReplayOfTheWidgetGallery)->Unit(benchmark::kMicrosecond);

// The window's scale: 45 % of the portrait reference, as the game opens it.
constexpr float kWindowScale = 0.45f;

bool RecordFrame(const std::string& path) {
    gc::RenderList list;
    gc::RenderSystem::BuildFrame(list, kWindowScale, true);
    DrawReplay replay;
    BareRecorder(replay).Record(list, kWindowScale);
    std::cout << path << ": " << replay.Calls() << " draws, " << replay.PictureBytes() / 1024 << " KiB of pictures\n";
    return replay.Save(path);
}

// Writes the draws of the workshop's frame and of a fight's frame at the window's scale to
// DIR/workshop.draws and DIR/fight.draws, for gearcar_bare_window --replay: the workshop a few
// frames after it opened, the fight (the first level, one gear on the board) after 10 s.
int RecordDraws(const std::string& dir) {
    if (!BattleScene()) return std::cerr << "the battle scene could not be opened\n", 1;
    auto& engine = gc::Engine::Inst();
    SceneControl::LoadScene(SceneType::ReadyScene, LevelType::Main, true, nullptr);
    for (int i = 0; i < 300; ++i) engine.Frame(kFrame);
    if (engine.Scenes().ActiveScene().Name() != "ReadyScene") return std::cerr << "the workshop could not be opened\n", 1;
    if (!RecordFrame(dir + "/workshop.draws")) return std::cerr << "cannot write " << dir << "/workshop.draws\n", 1;
    // The fight as a player opens it: the level panel's play button.
    auto* levels = UIRoot::Inst ? UIRoot::Inst->Get<LevelPanel>() : nullptr;
    if (!levels) return std::cerr << "the workshop has no level panel\n", 1;
    levels->PlayBtnCB();
    GameControl* game = nullptr;
    for (int i = 0; i < 600 && !(game && game->State == BattleState::Assembly); ++i) {
        engine.Frame(kFrame);
        game = GameControl::Inst.Get();
    }
    GearControl* board = GearControl::Inst.Get();
    if (!game || !board || board->AllSeatList.size() < 9) return std::cerr << "the assembly did not open\n", 1;
    if (BaseGear* gear = board->CreatGear(101)) gear->EnterSeat(board->AllSeatList[8].Get(), true);
    game->ExitAssemble();
    for (int i = 0; i < 600; ++i) engine.Frame(kFrame);
    if (!RecordFrame(dir + "/fight.draws")) return std::cerr << "cannot write " << dir << "/fight.draws\n", 1;
    return 0;
}

} // namespace

// The benchmarks; with --record-draws DIR, only the recording of the two frames.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--record-draws") return RecordDraws(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
