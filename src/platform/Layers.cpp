/*
 * Holds the layer names in one table shared by the whole program, where an empty string marks a
 * layer without a name.
 */
#include "platform/Layers.h"

#include <array>

namespace gc {

namespace {

std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> n;
    return n;
}

} // namespace

void Layers::Define(int layer, const std::string& name) {
    if (layer < 0 || layer >= kCount) return;
    // A name is cleared wherever it stood, so NameToLayer can find it on one layer only.
    for (auto& n : names())
        if (n == name) n.clear();
    names()[static_cast<std::size_t>(layer)] = name;
}

int Layers::NameToLayer(const std::string& name) {
    // Without this an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? names()[static_cast<std::size_t>(layer)] : std::string();
}

unsigned Layers::GetMask(std::initializer_list<const char*> list) {
    unsigned mask = 0;
    for (const char* name : list)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void Layers::Reset() { names() = {}; }

} // namespace gc
