#pragma once
// A rectangle collider. Template fields: size [w, h] (default 1 × 1) and the Collider2D fields.
#include "platform/Collider2D.h"

namespace gc {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    void Load(const nlohmann::json& fields) override;

protected:
    b2Shape* MakeShape(const BodyFrame& frame, ShapeRoom& room) const override;
};

} // namespace gc
