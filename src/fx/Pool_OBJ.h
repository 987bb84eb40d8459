#pragma once
// The pool of game objects with behaviour: bullets, bombers, flying icons and labels. It
// belongs to its scene. Spare "Tentacl_UV" objects are parked out of sight instead of being
// handed back.
#include "fx/PoolService.h"
#include "platform/Math.h"

#include <deque>

class Tip;

class Pool_OBJ : public PoolService<Pool_OBJ, false> {
public:
    static gc::Node* GetResources(const std::string& Name, float scale) { return TakeScaled(Name, nullptr, scale); }
    static gc::Node* GetResources(const std::string& Name, gc::Node* parent) { return Take(Name, parent); }
    // A floating label "UITip" from the pool, its Tip component. The label lives in the world
    // (a world text over the street), so it is placed at world points directly.
    static Tip* GetUITip();
    // A floating label reading info at a world point (the damage numbers).
    static void ShowTip(const std::string& info, gc::Color color, gc::Vec3 worldPos, float scale);
    static gc::Node* GetTentacle();
    static void RemoveTentacle(gc::Node* tra);

    static inline std::deque<gc::Ref<gc::Node>> TentacleQueue;
};
