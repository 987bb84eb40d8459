/*
 * Copies the state of a Box2D world's bodies step by step, then drives a second world through
 * those states to time the stepping alone. Record splits a body into a spec, stored once in
 * specs_, and a state for each step that names its spec by number; Signature tells whether a body
 * still matches the spec it had. ReplayStep keeps at most one bare body per spec, built by Make
 * when needed. Specs are only appended, so their numbers stay valid as indices into bodies_ and
 * present_, even after ClearSteps.
 */
#include "StepRecording.h"

#include "ThreadClock.h"

#include <algorithm>

namespace {

// Box2D filter bits of a layer: the layers the battle uses stay apart when folded to 16 bits.
std::uint16_t Bit(int layer) { return static_cast<std::uint16_t>(1u << (layer % 16)); }

// Xor, then multiply, so the result depends on the order of the values as well as on the values.
void Mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 1099511628211ull; }
void Mix(std::uint64_t& h, float v) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::copy_n(reinterpret_cast<const unsigned char*>(&v), sizeof v, reinterpret_cast<unsigned char*>(&bits));
    Mix(h, std::uint64_t{bits});
}

} // namespace

// What is mixed in here decides when a body gets a new spec. Position and speed stay out, since
// they change from step to step and belong to BodyState. layers must hold one entry per fixture,
// in the order of the fixture list.
std::uint64_t StepRecording::Signature(const b2Body& body, const std::vector<int>& layers) {
    std::uint64_t h = 14695981039346656037ull;
    Mix(h, std::uint64_t(body.GetType()));
    Mix(h, body.GetMass());
    std::size_t i = 0;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext(), ++i) {
        const b2Shape* shape = f->GetShape();
        Mix(h, std::uint64_t(shape->GetType()));
        Mix(h, shape->m_radius);
        if (shape->GetType() == b2Shape::e_polygon) {
            const auto* p = static_cast<const b2PolygonShape*>(shape);
            for (int v = 0; v < p->m_count; ++v) {
                Mix(h, p->m_vertices[v].x);
                Mix(h, p->m_vertices[v].y);
            }
        }
        Mix(h, std::uint64_t(f->IsSensor()));
        Mix(h, std::uint64_t(layers[i]));
    }
    return h;
}

void StepRecording::Record(b2World& game, const std::function<int(b2Fixture&)>& layerOf) {
    const double began = ThreadSeconds();
    gravity_ = game.GetGravity();
    allowSleeping_ = game.GetAllowSleeping();
    const std::size_t step = steps_.size();
    auto& states = steps_.emplace_back();
    std::vector<int> layers;
    for (b2Body* body = game.GetBodyList(); body; body = body->GetNext()) {
        layers.clear();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) layers.push_back(layerOf(*f));
        const std::uint64_t signature = Signature(*body, layers);
        auto it = seen_.find(body);
        // The full copy is made only for an address not seen before or a changed signature;
        // otherwise the known spec is reused and just the state is stored.
        if (it == seen_.end() || specs_[it->second.spec].signature != signature) {
            BodySpec spec;
            spec.type = body->GetType();
            spec.fixedRotation = body->IsFixedRotation();
            spec.bullet = body->IsBullet();
            spec.gravityScale = body->GetGravityScale();
            spec.linearDamping = body->GetLinearDamping();
            spec.angularDamping = body->GetAngularDamping();
            body->GetMassData(&spec.mass);
            spec.signature = signature;
            std::size_t i = 0;
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), ++i) {
                FixtureSpec fix;
                const b2Shape* shape = f->GetShape();
                if (shape->GetType() == b2Shape::e_circle) fix.shape = *static_cast<const b2CircleShape*>(shape);
                else if (shape->GetType() == b2Shape::e_polygon) fix.shape = *static_cast<const b2PolygonShape*>(shape);
                else if (shape->GetType() == b2Shape::e_edge) fix.shape = *static_cast<const b2EdgeShape*>(shape);
                else continue; // the game makes no chains
                fix.density = f->GetDensity();
                fix.friction = f->GetFriction();
                fix.restitution = f->GetRestitution();
                fix.sensor = f->IsSensor();
                fix.category = Bit(layers[i]);
                fix.mask = 0;
                // Box2D's filter lets two fixtures touch when each one's mask holds the other's
                // category. If layers 9 and 12 collide, a fixture on layer 9 gets category 512 and
                // 4096 in its mask. Layers 16 apart share a bit: 3 and 19 both give 8, so the bit
                // is set if either collides.
                for (int other = 0; other < 32; ++other)
                    if (collide_(layers[i], other)) fix.mask |= Bit(other);
                spec.fixtures.push_back(fix);
            }
            specs_.push_back(std::move(spec));
            // From here the address stands for the new spec. The old number is missing from this
            // step's states, so the replay destroys the old body and makes another.
            it = seen_.insert_or_assign(body, Seen{static_cast<std::uint32_t>(specs_.size() - 1), step}).first;
        }
        it->second.step = step;
        BodyState s;
        s.spec = it->second.spec;
        s.position = body->GetPosition();
        s.angle = body->GetAngle();
        s.velocity = body->GetLinearVelocity();
        s.angularVelocity = body->GetAngularVelocity();
        s.awake = body->IsAwake();
        s.enabled = body->IsEnabled();
        states.push_back(s);
    }
    // A body gone from the game's world is a new body if its address comes back.
    std::erase_if(seen_, [step](const auto& entry) { return entry.second.step != step; });
    recordSeconds_ += ThreadSeconds() - began;
}

// Gives 0 when no step is recorded.
std::size_t StepRecording::MaxBodies() const {
    std::size_t most = 0;
    for (const auto& s : steps_) most = std::max(most, s.size());
    return most;
}

b2Body* StepRecording::Make(const BodySpec& spec, const BodyState& at) {
    b2BodyDef def;
    def.type = spec.type;
    def.position = at.position;
    def.angle = at.angle;
    def.fixedRotation = spec.fixedRotation;
    def.bullet = spec.bullet;
    def.gravityScale = spec.gravityScale;
    def.linearDamping = spec.linearDamping;
    def.angularDamping = spec.angularDamping;
    b2Body* body = bare_->CreateBody(&def);
    for (const FixtureSpec& f : spec.fixtures) {
        b2FixtureDef fix;
        // A pointer into the spec is enough, because CreateFixture clones the shape.
        fix.shape = std::visit([](const auto& shape) -> const b2Shape* { return &shape; }, f.shape);
        fix.density = f.density;
        fix.friction = f.friction;
        fix.restitution = f.restitution;
        fix.isSensor = f.sensor;
        fix.filter.categoryBits = f.category;
        fix.filter.maskBits = f.mask;
        body->CreateFixture(&fix);
    }
    b2MassData mass = spec.mass;
    // Comes after the fixtures, because CreateFixture works the mass out again from the densities
    // and would overwrite the recorded one.
    body->SetMassData(&mass);
    return body;
}

// i must be below Steps(). Bodies, and the contacts Box2D keeps between them, carry over from the
// previous call, so replaying in recorded order stays closest to the game's run.
double StepRecording::ReplayStep(std::size_t i, float dt) {
    if (!bare_) bare_ = std::make_unique<b2World>(gravity_);
    bare_->SetAllowSleeping(allowSleeping_);
    // Recording may have added specs since the last call; their slots start without a body.
    bodies_.resize(specs_.size(), nullptr);
    present_.resize(specs_.size(), 0);
    const std::uint64_t mark = ++replayed_; // 0 means never present
    for (const BodyState& s : steps_[i]) {
        b2Body*& body = bodies_[s.spec];
        if (!body) body = Make(specs_[s.spec], s);
        present_[s.spec] = mark;
        if (body->IsEnabled() != s.enabled) body->SetEnabled(s.enabled);
        // A body already in place is left alone, since SetTransform also updates its fixtures in
        // the broad-phase.
        if (!(body->GetPosition() == s.position) || body->GetAngle() != s.angle) body->SetTransform(s.position, s.angle);
        // Put to sleep first: a sleeping body has no speed, and setting a speed wakes it.
        body->SetAwake(s.awake);
        if (s.awake) {
            body->SetLinearVelocity(s.velocity);
            body->SetAngularVelocity(s.angularVelocity);
        }
    }
    // Bodies not named by this step go, or they would still collide. Replaying from the start,
    // step 6 has mark 7 and step 7 mark 8: a body last present in step 6 still holds 7 and is
    // destroyed. Its null slot makes Make build it afresh if the spec returns.
    for (std::size_t b = 0; b < bodies_.size(); ++b)
        if (bodies_[b] && present_[b] != mark) {
            bare_->DestroyBody(bodies_[b]);
            bodies_[b] = nullptr;
        }
    // The clock starts only now, so bringing the bodies into place is not counted.
    const double start = ThreadSeconds();
    bare_->Step(dt, 8, 3);
    return ThreadSeconds() - start;
}
