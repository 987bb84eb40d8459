/*
 * Turns the template's points into a Box2D polygon: MakeShape moves them into the body's frame,
 * takes their hull, turns down one that is too small and builds the shape in the caller's room.
 */
#include "platform/PolygonCollider2D.h"

#include "platform/JsonFields.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <new>
#include <cmath>

namespace gc {
namespace {

// Above zero when o, a, b turn left, zero when they lie on one line: (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, counter-clockwise (monotone chain).
std::vector<Vec2> Hull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The way back; t guards the lower chain's last point from being dropped. p must not be empty,
    // or its size less one would wrap.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The chain ends on its starting point again, so the last entry is cut.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

} // namespace

void PolygonCollider2D::Load(const nlohmann::json& fields) {
    Collider2D::Load(fields);
    JsonFields::Read(fields, "points", points);
}

b2Shape* PolygonCollider2D::MakeShape(const BodyFrame& frame, ShapeRoom& room) const {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        ShapeError("a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points");
        return nullptr;
    }
    std::vector<Vec2> body;
    for (Vec2 p : points) body.push_back(frame.ToBody(p + offset));
    const std::vector<Vec2> hull = Hull(body);
    float area = 0;
    bool edgesOk = hull.size() >= 3;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        // Adds up to twice the area: a unit square gives 2.
        area += a.x * b.y - b.x * a.y;
        edgesOk = edgesOk && (b - a).Length() > 4 * b2_linearSlop;
    }
    if (!edgesOk || area / 2 < 1e-4f) {
        ShapeError("its points enclose no area");
        return nullptr;
    }
    std::vector<b2Vec2> verts;
    for (Vec2 v : hull) verts.push_back({v.x, v.y});
    static_assert(sizeof(b2PolygonShape) <= sizeof room.bytes);
    // Lives in room, so it is not to be deleted on its own; Set copies the vertices.
    auto* shape = new (room.bytes) b2PolygonShape();
    shape->Set(verts.data(), static_cast<int32>(verts.size()));
    return shape;
}

} // namespace gc
