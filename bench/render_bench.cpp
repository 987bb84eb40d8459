// Rendering costs: one frame of 400 rotating gear sprites drawn by the offscreen software
// renderer at the window size of 540 × 1170 (target: 16.7 ms).
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RenderList.h"
#include "platform/RenderSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 400 gear sprites spread over the view of a camera like the battle's, drawn offscreen.
std::vector<gc::Node*> MakeGears() {
    gc::Log::SetEchoToStderr(false);
    auto& engine = gc::Engine::Inst();
    engine.Shutdown();
    gc::Time::Reset();
    gc::Random::Seed(1);
    gc::RenderSystem::Install();
    gc::Node* cam = gc::Node::Create("Main Camera");
    cam->SetPosition({0, 0, -18});
    cam->Add<gc::Camera>()->SetOrthographicSize(7.7f);
    std::vector<gc::Node*> gears;
    for (int i = 0; i < 400; ++i) {
        gc::Node* n = gc::Node::Create("Gear" + std::to_string(i));
        n->SetPosition({gc::Random::Range(-3.2f, 3.2f), gc::Random::Range(-7.2f, 7.2f), 0});
        n->SetLocalScale({0.6f, 0.6f});
        auto* r = n->Add<gc::SpriteRenderer>();
        r->SetSpritePath("Icon/Gear/Gear_Lv_3");
        r->SetSortingOrder(i % 7);
        gears.push_back(n);
    }
    return gears;
}

void Turn(const std::vector<gc::Node*>& gears) {
    for (std::size_t i = 0; i < gears.size(); ++i)
        gears[i]->SetLocalRotation(gears[i]->LocalRotation() + 1.5f + static_cast<float>(i % 5));
}

void BM_FourHundredRotatedSprites(benchmark::State& state) {
    const auto gears = MakeGears();
    if (!gc::RenderSystem::UseOffscreen(540, 1170, nullptr)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    gc::Engine::Inst().Frame(1.0f / 60); // loads the picture and makes its texture
    for (auto _ : state) {
        Turn(gears);
        gc::RenderSystem::DrawFrame();
    }
    state.counters["sprites"] = 400;
    gc::RenderSystem::UseBackend(nullptr);
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_FourHundredRotatedSprites)->Unit(benchmark::kMillisecond);

// The part of that frame spent collecting, sorting and mapping the sprites (no drawing).
void BM_BuildFrameOfFourHundredSprites(benchmark::State& state) {
    const auto gears = MakeGears();
    gc::RenderList list;
    for (auto _ : state) {
        Turn(gears);
        gc::RenderSystem::BuildFrame(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_BuildFrameOfFourHundredSprites)->Unit(benchmark::kMicrosecond);

} // namespace
