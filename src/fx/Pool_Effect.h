#pragma once
// The pool of visual effects (hits, explosions, upgrade bursts). It belongs to its scene.
#include "fx/PoolService.h"

class Pool_Effect : public PoolService<Pool_Effect, false> {
public:
    static gc::Node* GetResources(const std::string& Name, float scale) { return TakeScaled(Name, nullptr, scale); }
    static gc::Node* GetResources(const std::string& Name, gc::Node* parent, float scale) {
        return TakeScaled(Name, parent, scale);
    }
};
