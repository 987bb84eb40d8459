#include "battle/WalkerLooks.h"

#include "platform/BoxCollider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
constexpr int kLayers = 32;
// The skin the physics keeps round every polygon (Box2D's polygon radius, twice its linear
// slop): two boxes overlap when their cores come closer than two skins.
constexpr float kSkin = 0.01f;
// How far from touching a distance must be for the answer to hold whatever the rounding of the
// physics' own test; nearer than that the physics decides. Rounding grows with the distance from
// the origin, and so does the doubt, by this much per unit.
constexpr float kDoubt = 2e-3f, kDoubtPerUnit = 64 * std::numeric_limits<float>::epsilon();
// How far an upright box's bounds may stray from its size (rounding) and still be taken as its
// shape, near the origin and per unit away: a box turned by more would widen them further.
constexpr float kUprightSlack = 1e-4f, kSlackPerUnit = 8 * std::numeric_limits<float>::epsilon();

float Farthest(gc::Vec2 p) { return std::max(std::fabs(p.x), std::fabs(p.y)); }

// A collider as read: the core of an upright box, or the bounds (skin included) of any other
// shape, which only tell where it is not.
struct Shape {
    const gc::RigidBody2D* body;
    gc::Vec2 lo, hi;
    bool upright;
};

// The world as read after its last sync: the shapes of the built colliders on the layers looked
// at so far. It holds while no node moved or changed layer and no collider or body came, went or
// was rebuilt (the world counts those).
struct Reading {
    const gc::PhysicsWorld2D* world = nullptr;
    std::uint64_t transformEpoch = 0, layerEpoch = 0;
    std::uint64_t changes = 0; // the world's comings, goings and rebuilds
    std::uint32_t layers = 0; // the layers read
    // Each layer's shapes, ordered by their left edge when every edge is a number (sorted), with
    // the widest shape's width: a look then walks only the shapes whose left edge may reach it.
    std::array<std::vector<Shape>, kLayers> shapes;
    std::array<bool, kLayers> sorted{};
    std::array<float, kLayers> widest{};

    bool Holds(const gc::PhysicsWorld2D& w, int layer) const {
        return world == &w && (layers & (1u << layer)) && transformEpoch == gc::Node::TransformEpoch() &&
               layerEpoch == gc::Node::LayerEpoch() && changes == w.Changes();
    }

    void Read(const gc::PhysicsWorld2D& w, std::uint32_t wanted) {
        world = &w;
        transformEpoch = gc::Node::TransformEpoch();
        layerEpoch = gc::Node::LayerEpoch();
        changes = w.Changes();
        layers = wanted;
        for (auto& list : shapes) list.clear();
        for (const gc::Collider2D* c : w.Colliders()) {
            const int layer = c->node()->Layer();
            gc::Vec2 center, size;
            if (layer < 0 || layer >= kLayers || !(wanted & (1u << layer)) || !c->Bounds(center, size)) continue;
            shapes[static_cast<std::size_t>(layer)].push_back(ShapeOf(*c, center, size));
        }
        for (std::size_t layer = 0; layer < kLayers; ++layer) {
            std::vector<Shape>& list = shapes[layer];
            float width = 0;
            bool numbers = true;
            for (const Shape& s : list) {
                numbers = numbers && std::isfinite(s.lo.x) && std::isfinite(s.hi.x);
                width = std::max(width, s.hi.x - s.lo.x);
            }
            // A shape whose place is not a number has no place in the order: its lane is walked whole.
            sorted[layer] = numbers;
            widest[layer] = width;
            if (numbers) std::sort(list.begin(), list.end(), [](const Shape& a, const Shape& b) { return a.lo.x < b.lo.x; });
        }
    }

    static Shape ShapeOf(const gc::Collider2D& c, gc::Vec2 center, gc::Vec2 size) {
        const gc::Vec2 half = size * 0.5f;
        Shape s{c.AttachedRigidbody(), center - half, center + half, false};
        if (const auto* box = dynamic_cast<const gc::BoxCollider2D*>(&c)) {
            const gc::Vec2 scale = c.node()->LossyScale();
            const float w = box->size.x * std::fabs(scale.x) + 2 * kSkin;
            const float h = box->size.y * std::fabs(scale.y) + 2 * kSkin;
            const float slack = kUprightSlack + kSlackPerUnit * Farthest(center);
            if (std::fabs(size.x - w) <= slack && std::fabs(size.y - h) <= slack) {
                s.upright = true;
                s.lo = s.lo + gc::Vec2{kSkin, kSkin};
                s.hi = s.hi - gc::Vec2{kSkin, kSkin};
            }
        }
        return s;
    }
};

Reading& TheReading() {
    static Reading reading;
    return reading;
}

// The only physics world when there is one and it is the looker's (queries search every world).
gc::PhysicsWorld2D* OnlyWorld(const gc::Node* looker) {
    if (!looker || gc::Physics2D::WorldCount() != 1) return nullptr;
    return gc::Physics2D::WorldOf(looker->GetScene(), false);
}
} // namespace

int WalkerLooks::Count(const gc::Node* looker, gc::Vec2 center, gc::Vec2 size, int layer, const gc::RigidBody2D* self,
                       int limit) {
    if (const std::optional<int> n = FromReading(looker, center, size, layer, self, limit)) return *n;
    return Ask(center, size, layer, self, limit);
}

std::optional<int> WalkerLooks::FromReading(const gc::Node* looker, gc::Vec2 center, gc::Vec2 size, int layer,
                                            const gc::RigidBody2D* self, int limit) {
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    if (!(hx > 0 && hy > 0)) return 0; // the physics finds nothing in a flat box
    if (layer < 0 || layer >= kLayers) return std::nullopt;
    gc::PhysicsWorld2D* world = OnlyWorld(looker);
    if (!world) return std::nullopt;
    // The sync a query would make; a look after nothing changed finds nothing to do.
    world->Prepare();
    Reading& reading = TheReading();
    if (!reading.Holds(*world, layer)) {
        // The lanes looked at before are read with this one: every lane looks on the same tick.
        reading.Read(*world, reading.layers | (1u << layer));
    }
    const gc::Vec2 lo{center.x - hx, center.y - hy}, hi{center.x + hx, center.y + hy};
    const float doubt = kDoubt + kDoubtPerUnit * Farthest(center);
    // Shapes whose cores stand farther apart than this certainly do not overlap.
    const float reach = 2 * kSkin + doubt;
    int n = 0;
    bool doubtful = false;
    // The answer does not hang on the order the shapes are met in (it is the limit once that
    // many certainly overlap, else nothing if any is in doubt, else the count), so in an ordered
    // lane the walk starts at the first shape that may reach the look, well before it (the
    // widest shape's width and more than any rounding), and ends at the first whose left edge
    // lies beyond reach, as every shape after it does.
    const std::size_t at = static_cast<std::size_t>(layer);
    const std::vector<Shape>& lane = reading.shapes[at];
    auto first = lane.begin();
    if (reading.sorted[at]) {
        const float from = lo.x - reach - reading.widest[at] - (1 + 1e-5f * std::fabs(lo.x));
        first = std::lower_bound(lane.begin(), lane.end(), from, [](const Shape& s, float x) { return s.lo.x < x; });
    }
    for (auto it = first; it != lane.end(); ++it) {
        const Shape& s = *it;
        if (reading.sorted[at] && s.lo.x - hi.x > reach) break;
        if (s.body == self) continue;
        // How far the cores stand apart along each axis (negative: they overlap on it).
        const float sx = std::max(s.lo.x - hi.x, lo.x - s.hi.x), sy = std::max(s.lo.y - hi.y, lo.y - s.hi.y);
        if (sx > reach || sy > reach) continue; // most of the lane is out of reach
        if (!s.upright) {
            // Bounds only tell where a shape is not.
            if (sx <= kSkin + doubt && sy <= kSkin + doubt) doubtful = true;
            continue;
        }
        // The cores' distance against the two skins.
        const float dx = std::max(sx, 0.0f), dy = std::max(sy, 0.0f);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > reach) continue;
        // The physics tests only shapes whose boxes in its tree, at least their bounds, meet the
        // look's box without its skin: a shape reaching in by its skin alone may not be tested.
        if (d >= 2 * kSkin - doubt || sx >= kSkin - doubt || sy >= kSkin - doubt) {
            doubtful = true;
            continue;
        }
        if (++n == limit) return n;
    }
    if (doubtful) return std::nullopt;
    return n;
}

int WalkerLooks::Ask(gc::Vec2 center, gc::Vec2 size, int layer, const gc::RigidBody2D* self, int limit) {
    if (layer < 0 || layer >= kLayers) return 0;
    // The list's room is kept for the next look (a query calls no game code).
    static std::vector<gc::Collider2D*> hits;
    gc::Physics2D::OverlapBoxAll(center, size, 0, 1u << layer, hits);
    int n = 0;
    for (const gc::Collider2D* c : hits) {
        if (c->AttachedRigidbody() == self) continue;
        if (++n == limit) break;
    }
    return n;
}
