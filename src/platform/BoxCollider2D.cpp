#include "platform/BoxCollider2D.h"

#include "platform/JsonFields.h"

#include <box2d/box2d.h>

namespace gc {

void BoxCollider2D::Load(const nlohmann::json& fields) {
    Collider2D::Load(fields);
    JsonFields::Read(fields, "size", size);
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const BodyFrame& frame) const {
    const Vec2 scale = frame.Scale();
    const float hx = size.x * scale.x / 2, hy = size.y * scale.y / 2;
    if (!(hx > b2_linearSlop && hy > b2_linearSlop)) {
        ShapeError("its size is too small");
        return nullptr;
    }
    auto shape = std::make_unique<b2PolygonShape>();
    const Vec2 c = frame.ToBody(offset);
    shape->SetAsBox(hx, hy, {c.x, c.y}, frame.Radians());
    return shape;
}

} // namespace gc
