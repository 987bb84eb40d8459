#pragma once
// Shared helpers: random choice by weight and by chance, delayed actions, child activation,
// ordering and angles. Delayed actions run on the ToolManager's own long-lived object, so a
// scene change does not stop them.
#include "core/MonoSingleton.h"
#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

class ToolManager : public MonoSingleton<ToolManager> {
public:
    // True with the given percent chance (clamped to 0..100).
    static bool Probability(int probability);
    // True with the given chance (clamped to 0..1).
    static bool Probability(float probability);
    // An index drawn by weight; -1 (and a log line) when no weight is positive.
    static int GetIndexByWeight(std::span<const int> weights);
    // sum distinct integers from min (inclusive) to max (exclusive), in draw order.
    static std::vector<int> getRandoms(int sum, int min, int max);

    // Runs action after time seconds of game time / of real time / on the next frame.
    void DoAction(float time, std::function<void()> action);
    void DoActionRealtime(float time, std::function<void()> action);
    void DoAction(std::function<void()> action);

    // Child i is active exactly when (i < startIndex) differs from isActive.
    static void SetSomeChildActiveState(bool isActive, gc::Node* parent, int startIndex);
    // Children whose index is in values get !isActive, the others isActive.
    static void SetAllChildActiveState(gc::Node* parent, bool isActive, std::span<const int> values);
    // Appends the T of every direct child that has one, in child order.
    template <class T>
    static void AddChildrenToList(std::vector<T*>& list, gc::Node* parent);
    // Indices 0..count-1 ordered by key with a stable bubble sort.
    static std::vector<int> GetOrderIndex(int count, bool min2max, const std::function<float(int)>& key);

    // Unsigned angle in degrees between straight down and the direction start → end. Inline: the
    // drones aim by it every frame.
    static float GetAngle(gc::Vec3 startPoint, gc::Vec3 endPoint) {
        gc::Vec3 dir = endPoint - startPoint;
        const float len = dir.Length();
        dir = len < 0.00001f ? gc::Vec3{} : dir * (1.0f / len);
        const float dot = std::clamp(dir.Dot({0, -1, 0}), -1.0f, 1.0f);
        return std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
    }
    // std::remainder(degrees, 360), bit for bit: the turn in -180..180 that is degrees in whole
    // rounds. A turn within half a round is its own remainder (at ±180 the tie goes to the even
    // multiple, none), as a gun near its aim always is, so only the others ask the library.
    static float WrapDegrees(float degrees) {
        return std::fabs(degrees) <= 180.f ? degrees : std::remainder(degrees, 360.f);
    }
    // The rotation that turns a sprite pointing right toward the end point.
    static float GetAngle2D(gc::Vec3 startPoint, gc::Vec3 endPoint) {
        const float a = GetAngle(startPoint, endPoint);
        return startPoint.x < endPoint.x ? a - 90.0f : -(a + 90.0f);
    }
};

template <class T>
void ToolManager::AddChildrenToList(std::vector<T*>& list, gc::Node* parent) {
    if (!parent) return;
    gc::ChildWalkGuard guard(parent);
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (T* t = parent->Child(i)->Get<T>()) list.push_back(t);
}
