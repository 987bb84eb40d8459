/*
 * Turns the template's size into a Box2D polygon placed in the body's frame.
 */
#include "platform/BoxCollider2D.h"

#include "platform/JsonFields.h"

#include <box2d/box2d.h>
#include <new>

namespace gc {

void BoxCollider2D::Load(const nlohmann::json& fields) {
    Collider2D::Load(fields);
    JsonFields::Read(fields, "size", size);
}

b2Shape* BoxCollider2D::MakeShape(const BodyFrame& frame, ShapeRoom& room) const {
    const Vec2 scale = frame.Scale();
    // SetAsBox takes half extents: width 2 at scale 3 gives hx = 3.
    const float hx = size.x * scale.x / 2, hy = size.y * scale.y / 2;
    // Written as a negated test so that NaN is refused along with zero and negative extents.
    if (!(hx > b2_linearSlop && hy > b2_linearSlop)) {
        ShapeError("its size is too small");
        return nullptr;
    }
    static_assert(sizeof(b2PolygonShape) <= sizeof room.bytes);
    // Built inside room, so the shape lives no longer than that buffer and must not be deleted.
    auto* shape = new (room.bytes) b2PolygonShape();
    const Vec2 c = frame.ToBody(offset);
    shape->SetAsBox(hx, hy, {c.x, c.y}, frame.Radians());
    return shape;
}

} // namespace gc
