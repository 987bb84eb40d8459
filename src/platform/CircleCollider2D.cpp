/*
 * Turns the loaded radius and offset into a Box2D circle in the body's frame, built in the
 * caller's room.
 */
#include "platform/CircleCollider2D.h"

#include "platform/JsonFields.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <new>

namespace gc {

void CircleCollider2D::Load(const nlohmann::json& fields) {
    Collider2D::Load(fields);
    JsonFields::Read(fields, "radius", radius);
}

b2Shape* CircleCollider2D::MakeShape(const BodyFrame& frame, ShapeRoom& room) const {
    const Vec2 scale = frame.Scale();
    // A radius of 0.5 under scale (2, 3) becomes 0.5 * 3 = 1.5.
    const float r = radius * std::max(scale.x, scale.y);
    // The negated comparison refuses a NaN radius as well.
    if (!(r > b2_linearSlop)) {
        ShapeError("its radius is too small");
        return nullptr;
    }
    static_assert(sizeof(b2CircleShape) <= sizeof room.bytes);
    auto* shape = new (room.bytes) b2CircleShape();
    const Vec2 c = frame.ToBody(offset);
    shape->m_p.Set(c.x, c.y);
    shape->m_radius = r;
    return shape;
}

} // namespace gc
