// A thousand tweens running at once (the busiest battle moments: flying coins, labels,
// punches and fades), one frame per iteration; and a thousand short tweens made and ended
// every frame, which the record pool serves without growing.
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Tweens.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<gc::Node*> MakeNodes() {
    gc::Engine::Inst().Shutdown();
    gc::Tweens::Reset();
    std::vector<gc::Node*> nodes;
    for (int i = 0; i < kTweens; ++i) nodes.push_back(gc::Node::Create("Coin"));
    return nodes;
}

void BM_Tweens1000Concurrent(benchmark::State& state) {
    const auto nodes = MakeNodes();
    for (int i = 0; i < kTweens; ++i) {
        gc::Node* n = nodes[i];
        switch (i % 4) {
        case 0: gc::Tweens::LocalMove(n, {3, 2, 0}, 1.5f).SetLoops(-1, gc::LoopType::Yoyo); break;
        case 1: gc::Tweens::Scale(n, 1.5f, 0.7f).SetEase(gc::Ease::OutBack).SetLoops(-1, gc::LoopType::Yoyo); break;
        case 2: gc::Tweens::PunchScale(n, {0.3f, 0.3f}, 0.5f).SetLoops(-1); break;
        default: gc::Tweens::ShakePosition(n, 0.3f, 0.2f, 50).SetLoops(-1, gc::LoopType::Incremental); break;
        }
    }
    for (auto _ : state) gc::Tweens::Update(kFrame, kFrame);
    state.counters["tweens"] = static_cast<double>(gc::Tweens::ActiveCount());
    gc::Tweens::Reset();
    gc::Engine::Inst().Shutdown();
}

void BM_Tweens1000MadeAndEndedPerFrame(benchmark::State& state) {
    const auto nodes = MakeNodes();
    for (auto _ : state) {
        for (gc::Node* n : nodes) gc::Tweens::LocalMoveY(n, 1, kFrame / 2); // ends within the frame
        gc::Tweens::Update(kFrame, kFrame);
    }
    gc::Tweens::Reset();
    gc::Engine::Inst().Shutdown();
}

BENCHMARK(BM_Tweens1000Concurrent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweens1000MadeAndEndedPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
