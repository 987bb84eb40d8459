/*
 * Finds colliders in two passes: a box query around the sector gathers candidates, then an exact
 * test on distance and angle keeps those that reach into it. Position and direction are read from
 * the node at each call, so the area follows it without any update.
 */
#include "battle/SectorArea.h"

#include "platform/Collider2D.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Multiplying by this turns radians into degrees, dividing turns degrees into radians.
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
}

void SectorArea::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    gc::JsonFields::Read(fields, "angles", _angles);
    gc::JsonFields::Read(fields, "radius", _radius);
}

gc::Vec3 SectorArea::CenterPos() const { return node()->Position(); }

gc::Vec2 SectorArea::Dir() const {
    const float a = node()->Rotation() / kDegrees;
    return {std::cos(a), std::sin(a)};
}

// With 40 degrees and radius 8, an offset of (3, 1) lies about 18.4 degrees off the axis and is
// inside the 20 allowed, while (3, 2) at about 33.7 is not. Points exactly on the arc are outside.
bool SectorArea::IsInArea(gc::Vec3 pos) const {
    const gc::Vec3 c = CenterPos();
    const gc::Vec2 d{pos.x - c.x, pos.y - c.y};
    const float length = d.Length();
    if (length >= _radius) return false;
    // The centre has no direction, and going on would divide by zero.
    if (length == 0) return true;
    const gc::Vec2 dir = Dir();
    // Rounding can carry the quotient just past 1, where acos gives no number and a point straight
    // ahead would fail the test.
    const float cos = std::clamp((d.x * dir.x + d.y * dir.y) / length, -1.f, 1.f);
    return std::acos(cos) * kDegrees < _angles / 2;
}

bool SectorArea::IsInArea(gc::Vec2 boundsCenter, gc::Vec2 boundsSize) const {
    const float minX = boundsCenter.x - boundsSize.x / 2, minY = boundsCenter.y - boundsSize.y / 2;
    // The points include both corners: for a height of 2 they lie 0.4 apart.
    for (int i = 0; i <= 5; ++i)
        if (IsInArea(gc::Vec3{minX, minY + static_cast<float>(i) / 5 * boundsSize.y, 0})) return true;
    return false;
}

bool SectorArea::CanFindTargets(std::uint32_t targetLayer, std::vector<gc::Collider2D*>& targets) const {
    targets.clear();
    const gc::Vec3 c = CenterPos();
    const gc::Vec2 dir = Dir();
    const gc::Vec2 centre = gc::Vec2{c.x, c.y} + dir * (_radius / 2);
    // The box is as wide as the sector's chord, about 5.47 for 40 degrees and radius 8. It
    // encloses the sector for openings up to 180 degrees.
    const gc::Vec2 size{_radius, 2 * _radius * std::sin(_angles / 2 / kDegrees)};
    gc::Physics2D::OverlapBoxAll(centre, size, node()->Rotation(), targetLayer, inBox_);
    for (gc::Collider2D* collider : inBox_) {
        gc::Vec2 bc, bs;
        if (collider->Bounds(bc, bs) && IsInArea(bc, bs)) targets.push_back(collider);
    }
    return !targets.empty();
}
