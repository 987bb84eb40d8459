#pragma once
// The pool of game objects with behaviour: bullets, bombers, flying icons and labels. It
// belongs to its scene. Spare "Tentacl_UV" objects are parked out of sight instead of being
// handed back.
#include "fx/PoolService.h"

#include <deque>

class Pool_OBJ : public PoolService<Pool_OBJ, false> {
public:
    static gc::Node* GetResources(const std::string& Name, float scale) { return TakeScaled(Name, nullptr, scale); }
    static gc::Node* GetResources(const std::string& Name, gc::Node* parent) { return Take(Name, parent); }
    static gc::Node* GetTentacle();
    static void RemoveTentacle(gc::Node* tra);

    static inline std::deque<gc::Ref<gc::Node>> TentacleQueue;
};
