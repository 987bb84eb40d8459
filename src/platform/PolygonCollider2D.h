#pragma once
// A convex polygon collider of 3 to 8 points. Template fields: points [[x, y], ...] and the
// Collider2D fields. A concave outline is covered by its convex hull.
#include "platform/Collider2D.h"

#include <vector>

namespace gc {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    void Load(const nlohmann::json& fields) override;

protected:
    b2Shape* MakeShape(const BodyFrame& frame, ShapeRoom& room) const override;
};

} // namespace gc
