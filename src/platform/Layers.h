#pragma once
// Names of the 32 node layers, as a project defines them (the game names its physics layers:
// "Enemy2", "Enemy_Fly", "Car", ...). Templates may give a node's layer by name.
#include <string>

namespace gc {

class Layers {
public:
    static constexpr int kCount = 32;
    // Names layer (0–31); a name already used by another layer moves to this one.
    static void Define(int layer, const std::string& name);
    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers (names without a layer add nothing).
    static unsigned GetMask(std::initializer_list<const char*> names);
    static void Reset();
};

} // namespace gc
