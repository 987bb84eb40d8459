#pragma once
// A circle collider. Template fields: radius (default 0.5) and the Collider2D fields. A node
// scaled unevenly gives the circle its larger scale.
#include "platform/Collider2D.h"

namespace gc {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    void Load(const nlohmann::json& fields) override;

protected:
    b2Shape* MakeShape(const BodyFrame& frame, ShapeRoom& room) const override;
};

} // namespace gc
