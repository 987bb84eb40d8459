#pragma once
// The flame's hit test: a circular sector at its node, opening _angles degrees around the node's
// right vector, _radius long. A collider counts when a point of its bounds' left edge lies in it
// (zombies come from the right, so their near side is the one that burns).
//
// Template values: "angles", "radius".
#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>
#include <vector>

namespace gc {
class Collider2D;
}

class SectorArea : public gc::Component {
public:
    float _angles = 40;
    float _radius = 8;

    gc::Vec3 CenterPos() const;
    gc::Vec2 Dir() const;
    void SetRange(float range) { _radius = range; }
    bool IsInArea(gc::Vec3 pos) const;
    // Whether one of six points spread over the left edge of the box lies in the sector.
    bool IsInArea(gc::Vec2 boundsCenter, gc::Vec2 boundsSize) const;
    bool CanFindTargets(std::uint32_t targetLayer, std::vector<gc::Collider2D*>& targets) const;

    void Load(const nlohmann::json& fields) override;

private:
    mutable std::vector<gc::Collider2D*> inBox_; // the box query's list, its room kept for every tick
};
