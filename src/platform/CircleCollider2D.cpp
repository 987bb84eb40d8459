#include "platform/CircleCollider2D.h"

#include "platform/JsonFields.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace gc {

void CircleCollider2D::Load(const nlohmann::json& fields) {
    Collider2D::Load(fields);
    JsonFields::Read(fields, "radius", radius);
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const BodyFrame& frame) const {
    const Vec2 scale = frame.Scale();
    const float r = radius * std::max(scale.x, scale.y);
    if (!(r > b2_linearSlop)) {
        ShapeError("its radius is too small");
        return nullptr;
    }
    auto shape = std::make_unique<b2CircleShape>();
    const Vec2 c = frame.ToBody(offset);
    shape->m_p.Set(c.x, c.y);
    shape->m_radius = r;
    return shape;
}

} // namespace gc
