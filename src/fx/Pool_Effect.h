#pragma once
// The pool of visual effects (hits, explosions, upgrade bursts). It belongs to its scene.
#include "fx/PoolService.h"

class Pool_Effect : public PoolService<Pool_Effect, false> {
public:
    // Effects a fight shows again and again whose names are too long for a string's inline room:
    // made once, so a blast or a zombie's blow makes no name on the heap.
    static inline const std::string GrenadeBlast = "036_bomb_granata";
    static inline const std::string ZombieBlow = "027_zombie_attack";

    static gc::Node* GetResources(const std::string& Name, float scale) { return TakeScaled(Name, nullptr, scale); }
    static gc::Node* GetResources(const std::string& Name, gc::Node* parent, float scale) {
        return TakeScaled(Name, parent, scale);
    }
};
