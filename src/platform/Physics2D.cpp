/*
 * Answers overlap and ray queries and steps the physics, over one PhysicsWorld2D per scene in a
 * state shared by the whole process. Overlap queries hand a shape or point and its bounding box to
 * Overlap, which runs them through the worlds; Raycast does likewise with a ray and keeps the
 * nearest hit. Each world is prepared before it is searched, so that waiting colliders are built
 * and bodies stand where their nodes are. Colliders without a rigid body whose layer collides with
 * nothing belong in a second, quiet world, searched separately.
 */
#include "platform/Physics2D.h"

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PhysicsWorld2D.h"
#include "platform/Time.h"

#include <array>
#include <box2d/box2d.h>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

namespace gc {
namespace {

constexpr Vec2 kDefaultGravity{0, -9.81f};
constexpr float kMaxRayLength = 1e5f;

struct State {
    std::map<const Scene*, std::unique_ptr<PhysicsWorld2D>> worlds;
    Vec2 gravity = kDefaultGravity;
    std::array<std::uint32_t, 32> matrix;
    Physics2D::StepObserver stepObserver;
    State() { matrix.fill(Physics2D::AllLayers); }
};

State& state() {
    // Kept for the whole process (never destroyed): colliders leaving at exit still find it.
    static State* s = [] {
        auto* st = new State();
        // Runs once, with the making of the state, so the worlds are stepped once per physics
        // stage however often state() is called.
        Engine::Inst().AddStageHook(Engine::Stage::Physics, [] { Physics2D::Step(); });
        return st;
    }();
    return *s;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
// Shifting by 32 or more, or by a negative count, is undefined, so such a layer gets no bit and
// matches no mask.
std::uint32_t LayerBit(int layer) { return ValidLayer(layer) ? (1u << layer) : 0u; }

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool InMask(Collider2D* c, std::uint32_t mask) { return c && (mask & LayerBit(c->node()->Layer())); }

// Finds colliders touching a shape (or a point when shape is null) in the worlds' trees.
class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape* shape, b2Vec2 point, std::uint32_t mask, std::vector<Collider2D*>* all)
        : shape_(shape), point_(point), mask_(mask), all_(all) {
        // The query shapes are already built in world coordinates, so they need no transform of
        // their own.
        xf_.SetIdentity();
    }
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!InMask(c, mask_)) return true;
        // The tree compares only bounding boxes, which Box2D keeps a little larger than the
        // shapes, so each candidate needs this exact test.
        const bool hit = shape_ ? b2TestOverlap(shape_, 0, f->GetShape(), 0, xf_, f->GetBody()->GetTransform())
                                : f->TestPoint(point_);
        if (!hit) return true;
        if (all_) {
            all_->push_back(c);
            return true;
        }
        first = c;
        return false;
    }
    Collider2D* first = nullptr;

private:
    const b2Shape* shape_;
    b2Vec2 point_;
    std::uint32_t mask_;
    std::vector<Collider2D*>* all_;
    b2Transform xf_;
};

class RayQuery : public b2RayCastCallback {
public:
    explicit RayQuery(std::uint32_t mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!InMask(c, mask_)) return -1; // look past it
        // Returning the fraction clips the ray, so a later report is no farther and may overwrite
        // this one.
        hit.collider = c;
        hit.point = {p.x, p.y};
        hit.normal = {n.x, n.y};
        hit.fraction = fraction;
        return fraction; // only nearer hits from here on
    }
    RaycastHit2D hit;

private:
    std::uint32_t mask_;
};

Collider2D* Overlap(const b2Shape* shape, b2Vec2 point, const b2AABB& box, std::uint32_t mask,
                    std::vector<Collider2D*>* all) {
    // Each scene's stepped world first, then its quiet colliders.
    for (auto& [scene, world] : state().worlds) {
        world->Prepare();
        OverlapQuery q(shape, point, mask, all);
        world->World().QueryAABB(&q, box);
        // When a list is given, first stays null, so the quiet world and the remaining scenes are
        // searched too. PrepareQuiet is false when no quiet collider is on a layer of mask.
        if (!q.first && world->PrepareQuiet(mask)) world->QuietWorld().QueryAABB(&q, box);
        if (q.first) return q.first;
    }
    return nullptr;
}

b2AABB Around(Vec2 c, float hx, float hy) {
    b2AABB box;
    box.lowerBound.Set(c.x - hx, c.y - hy);
    box.upperBound.Set(c.x + hx, c.y + hy);
    return box;
}

Collider2D* Circle(Vec2 c, float r, std::uint32_t mask, std::vector<Collider2D*>* all) {
    // Written as a negation so that NaN is refused too.
    if (!(r > 0)) return nullptr;
    b2CircleShape shape;
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    return Overlap(&shape, {c.x, c.y}, Around(c, r, r), mask, all);
}

Collider2D* Box(Vec2 c, Vec2 size, float angleDegrees, std::uint32_t mask, std::vector<Collider2D*>* all) {
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    if (!(hx > 0 && hy > 0)) return nullptr;
    const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, {c.x, c.y}, a);
    // Half extents of the upright box around the turned one: size (4, 2) at 90 degrees has hx 2
    // and hy 1, giving ex 1 and ey 2.
    const float ex = std::fabs(std::cos(a)) * hx + std::fabs(std::sin(a)) * hy;
    const float ey = std::fabs(std::sin(a)) * hx + std::fabs(std::cos(a)) * hy;
    return Overlap(&shape, {c.x, c.y}, Around(c, ex, ey), mask, all);
}

Collider2D* Point(Vec2 p, std::uint32_t mask, std::vector<Collider2D*>* all) {
    return Overlap(nullptr, {p.x, p.y}, Around(p, b2_linearSlop, b2_linearSlop), mask, all);
}

} // namespace

Node* RaycastHit2D::node() const { return collider ? collider->node() : nullptr; }

Vec2 Physics2D::Gravity() { return state().gravity; }

void Physics2D::SetGravity(Vec2 g) {
    state().gravity = g;
    // Worlds made later read this gravity when constructed. The quiet worlds keep none.
    for (auto& [scene, world] : state().worlds) world->World().SetGravity({g.x, g.y});
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers are 0 to 31, not " + std::to_string(a) + " and " + std::to_string(b));
        return;
    }
    auto& m = state().matrix;
    // LayersCollide reads only row a, so both rows change together: ignoring 3 and 8 clears bit 8
    // in row 3 and bit 3 in row 8.
    if (ignore) {
        m[a] &= ~LayerBit(b);
        m[b] &= ~LayerBit(a);
    } else {
        m[a] |= LayerBit(b);
        m[b] |= LayerBit(a);
    }
    for (auto& [scene, world] : state().worlds) world->RefilterAll();
}

// A layer outside 0 to 31 has an empty mask and no bit, so it counts as ignored.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !LayersCollide(a, b); }

std::uint32_t Physics2D::LayerCollisionMask(int layer) { return ValidLayer(layer) ? state().matrix[layer] : 0u; }

bool Physics2D::LayersCollide(int a, int b) { return (LayerCollisionMask(a) & LayerBit(b)) != 0; }

Collider2D* Physics2D::OverlapPoint(Vec2 p, std::uint32_t mask) { return Point(p, mask, nullptr); }
Collider2D* Physics2D::OverlapCircle(Vec2 c, float r, std::uint32_t mask) { return Circle(c, r, mask, nullptr); }
Collider2D* Physics2D::OverlapBox(Vec2 c, Vec2 size, float angle, std::uint32_t mask) {
    return Box(c, size, angle, mask, nullptr);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    Point(p, mask, &out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 c, float r, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    Circle(c, r, mask, &out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 c, Vec2 size, float angle, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    Box(c, size, angle, mask, &out);
    return out;
}

void Physics2D::OverlapCircleAll(Vec2 c, float r, std::uint32_t mask, std::vector<Collider2D*>& out) {
    // Emptied before the radius is checked, so a refused one leaves no old results.
    out.clear();
    Circle(c, r, mask, &out);
}

void Physics2D::OverlapBoxAll(Vec2 c, Vec2 size, float angle, std::uint32_t mask, std::vector<Collider2D*>& out) {
    out.clear();
    Box(c, size, angle, mask, &out);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask) {
    const float len = direction.Length();
    if (!(len > 0) || !(distance > 0)) return {};
    const float reach = std::min(distance, kMaxRayLength);
    // The direction need not have length 1: for (3, 4), length 5, and a reach of 10 the end lies
    // (6, 8) from the origin.
    const Vec2 end = origin + direction * (reach / len);
    RaycastHit2D best;
    // The nearest hit; of equally near ones the first found, each scene's stepped world before
    // its quiet colliders.
    auto cast = [&](b2World& w) {
        RayQuery q(mask);
        w.RayCast(&q, {origin.x, origin.y}, {end.x, end.y});
        if (q.hit && (!best || q.hit.fraction < best.fraction)) best = q.hit;
    };
    for (auto& [scene, world] : state().worlds) {
        world->Prepare();
        cast(world->World());
        if (world->PrepareQuiet(mask)) cast(world->QuietWorld());
    }
    // Fractions are of the clamped reach, not of distance; without a hit this is 0.
    best.distance = best.fraction * reach;
    return best;
}

PhysicsWorld2D* Physics2D::WorldOf(Scene* scene, bool create) {
    auto& worlds = state().worlds;
    auto it = worlds.find(scene);
    if (it != worlds.end()) return it->second.get();
    if (!create) return nullptr;
    // The map owns the world through a pointer, so the address returned stays good while other
    // scenes come and go, until Step drops this world as empty or Reset clears them all.
    return worlds.emplace(scene, std::make_unique<PhysicsWorld2D>()).first->second.get();
}

void Physics2D::Step() {
    auto& worlds = state().worlds;
    // Contact callbacks run inside this loop and may add a world through WorldOf, which leaves map
    // iterators valid; erasing waits until the loop is done.
    for (auto& [scene, world] : worlds) world->Step(Time::fixedDeltaTime);
    // A world whose scene has gone holds nothing any more.
    std::erase_if(worlds, [](const auto& entry) { return entry.second->Empty(); });
}

void Physics2D::SetStepObserver(StepObserver observer) { state().stepObserver = std::move(observer); }

const Physics2D::StepObserver& Physics2D::GetStepObserver() { return state().stepObserver; }

std::size_t Physics2D::WorldCount() { return state().worlds.size(); }

// Keeps the state object and its stage hook but destroys the worlds, so pointers from WorldOf must
// not be used afterwards.
void Physics2D::Reset() {
    State& s = state();
    s.worlds.clear();
    s.gravity = kDefaultGravity;
    s.matrix.fill(AllLayers);
    s.stepObserver = nullptr;
}

} // namespace gc
