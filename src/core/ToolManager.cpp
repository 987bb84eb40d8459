/*
 * Makes random picks, runs actions later and switches the children of a node on or off. The static
 * helpers keep no state here. The DoAction calls need the instance: each hands a small coroutine
 * to StartCoroutine, and that coroutine waits for a time or a frame and then calls the action.
 */
#include "core/ToolManager.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>

namespace {

// The action is taken by value so that the coroutine owns it; a reference could dangle once
// DoAction has returned.
gc::Routine IDelay(float time, bool realtime, std::function<void()> action) {
    if (realtime) {
        co_await gc::WaitReal{time};
    } else {
        co_await gc::Wait{time};
    }
    if (action) action();
}

gc::Routine INextFrame(std::function<void()> action) {
    co_await gc::NextFrame{};
    if (action) action();
}

} // namespace

bool ToolManager::Probability(int probability) {
    return gc::Random::Range(0, 100) < std::clamp(probability, 0, 100);
}

bool ToolManager::Probability(float probability) {
    const float p = std::clamp(probability, 0.0f, 1.0f);
    // The draw includes 1, so a certain chance is answered without it.
    return p >= 1.0f || gc::Random::Value() < p;
}

int ToolManager::GetIndexByWeight(std::span<const int> weights) {
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    const int r = total >= 1 ? gc::Random::RangeInclusive(1, static_cast<int>(total)) : 1;
    long long s = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // A weight covers the draws from s + 1 to s + weight. With 2, 0, 3 the draws 1 and 2 give
        // index 0, 3 to 5 give index 2, and the zero weight is passed over.
        if (s < r && r <= s + weights[i]) return static_cast<int>(i);
        s += weights[i];
    }
    gc::Log::Info(std::to_string(r) + "--" + "-1");
    return -1;
}

std::vector<int> ToolManager::getRandoms(int sum, int min, int max) {
    if (max - min < sum) gc::Log::Error("参数不对！");
    // A partial shuffle of the range: each step draws one of the numbers not drawn yet.
    std::vector<int> pool;
    for (int v = min; v < max; ++v) pool.push_back(v);
    // Too small a range is logged but still served: 5 numbers from 0 to 3 come back as the 3 there
    // are. A negative sum gives none.
    const int n = std::min<int>(std::max(sum, 0), static_cast<int>(pool.size()));
    for (int i = 0; i < n; ++i) std::swap(pool[i], pool[gc::Random::Range(i, static_cast<int>(pool.size()))]);
    pool.resize(n);
    return pool;
}

void ToolManager::DoAction(float time, std::function<void()> action) {
    StartCoroutine(IDelay(time, false, std::move(action)));
}

void ToolManager::DoActionRealtime(float time, std::function<void()> action) {
    StartCoroutine(IDelay(time, true, std::move(action)));
}

void ToolManager::DoAction(std::function<void()> action) { StartCoroutine(INextFrame(std::move(action))); }

void ToolManager::SetSomeChildActiveState(bool isActive, gc::Node* parent, int startIndex) {
    if (!parent) return;
    gc::ChildWalkGuard guard(parent);
    // With isActive true and startIndex 2, children 0 and 1 are switched off and the rest on;
    // false gives the reverse.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        parent->Child(i)->SetActive((static_cast<int>(i) < startIndex) != isActive);
}

void ToolManager::SetAllChildActiveState(gc::Node* parent, bool isActive, std::span<const int> values) {
    if (!parent) return;
    gc::ChildWalkGuard guard(parent);
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const bool listed = std::find(values.begin(), values.end(), static_cast<int>(i)) != values.end();
        parent->Child(i)->SetActive(listed ? !isActive : isActive);
    }
}

std::vector<int> ToolManager::GetOrderIndex(int count, bool min2max, const std::function<float(int)>& key) {
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t pass = 0; pass + 1 < order.size(); ++pass)
        for (std::size_t j = 0; j + 1 < order.size() - pass; ++j) {
            const float a = key(order[j]), b = key(order[j + 1]);
            // The strict comparison leaves equal keys in index order. Keys 3, 1, 2 with min2max
            // give the indices 1, 2, 0. The key is asked again for each comparison, so it must not
            // change during the sort.
            if (min2max ? a > b : a < b) std::swap(order[j], order[j + 1]);
        }
    return order;
}
