#pragma once
// Formatting and transform shortcuts used all over the game.
#include "platform/Colorable.h"
#include "platform/Math.h"
#include "platform/Node.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class SceneExtension {
public:
    // The suffixes of ToNumString: "", "K", "m", "b", "t", "aa" … "az", "ba" … "bz".
    static const std::array<std::string, 57>& units();

    // Compact number text: 999 → "999", 1500 → "1.5K", 1234567 → "1.23m"; index picks the
    // decimals (0, 1 or 2) below 1000.
    static std::string ToNumString(float value, int index = 0);
    static std::string ToNumString(int num, int index = 0);
    // "mm:ss", "hh:mm:ss" or "dd:hh:mm:ss".
    static std::string GetTimeStr(float s, bool remainMS = false);

    static void SetActiveBetter(gc::Node* go, bool state);
    static void SetX(gc::Node* t, float x);
    static void SetY(gc::Node* t, float y);
    static void SetZ(gc::Node* t, float z);
    static void SetLocalX(gc::Node* t, float x);
    static void SetLocalY(gc::Node* t, float y);
    static gc::Vec2 position2D(const gc::Node* t);
    // Sets only the alpha of a picture's or text's colour.
    static void SetColora(gc::Colorable* c, float a);
    // The T on the descendant at a slash-separated child path.
    template <class T>
    static T* Find(const gc::Node* t, std::string_view path);
    // Calls handler for the node and every descendant, parents first.
    static void Visit(gc::Node* t, const std::function<void(gc::Node*)>& handler);

    // name + "|" + each value: NewNodeName("Root|MagicCube", {0}) → "Root|MagicCube|0".
    static std::string NewNodeName(std::string_view name, std::span<const int> values);
    static std::string NewNodeName(std::string_view name, std::span<const std::string> values);
};

template <class T>
T* SceneExtension::Find(const gc::Node* t, std::string_view path) {
    gc::Node* n = t ? t->Find(path) : nullptr;
    return n ? n->Get<T>() : nullptr;
}
