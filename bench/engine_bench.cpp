// Engine core costs: one frame of a large scene with many running routines, and event dispatch.
#include "core/EvtDispatcher.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : gc::Component {
    float angle = 0;
    void Update() override { angle += gc::Time::deltaTime(); }
};

gc::Routine Pulse(gc::Node* n) {
    for (;;) {
        n->SetLocalScale({1.1f, 1.1f});
        co_await gc::Wait{0.05f};
        n->SetLocalScale({1, 1});
        co_await gc::NextFrame{};
    }
}

// 10 000 nodes in 100 groups, each with a component that updates every frame; 1 000 of them
// run a routine that waits on game time and on the next frame.
void BM_FrameTenThousandNodes(benchmark::State& state) {
    gc::Log::SetEchoToStderr(false);
    auto& engine = gc::Engine::Inst();
    engine.Shutdown();
    gc::Time::Reset();
    for (int g = 0; g < 100; ++g) {
        gc::Node* group = gc::Node::Create(std::string("Group").append(std::to_string(g)));
        for (int i = 0; i < 100; ++i) {
            gc::Node* n = gc::Node::Create(std::string("N").append(std::to_string(i)), group);
            auto* s = n->Add<Spinner>();
            if (i % 10 == 0) s->StartCoroutine(Pulse(n));
        }
    }
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["nodes"] = 10000;
    state.counters["routines"] = static_cast<double>(engine.Routines().Count());
    engine.Shutdown();
}
BENCHMARK(BM_FrameTenThousandNodes)->Unit(benchmark::kMicrosecond);

struct Listener {
    int hits = 0;
    void On(const EvtParam& p) { hits += std::any_cast<int>(p[0]); }
};

void BM_TriggerToHundredListeners(benchmark::State& state) {
    EvtDispatcher::RemoveAllListener();
    std::vector<Listener> listeners(100);
    for (auto& l : listeners) EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(&l, &Listener::On));
    for (auto _ : state) EvtDispatcher::Trigger(Events::OnCurrencyChange, {std::any(1)});
    benchmark::DoNotOptimize(listeners[0].hits);
    EvtDispatcher::RemoveAllListener();
}
BENCHMARK(BM_TriggerToHundredListeners)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
