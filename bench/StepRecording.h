#pragma once
// The bodies of the game's Box2D world at each of its physics steps, recorded as the game runs,
// and replayed on a bare Box2D world of their own: before each replayed step the bare world holds
// the same set of bodies as the game's world did (a body is made when it first appears and
// destroyed when it leaves; a pooled body that is disabled is disabled here too), in the same
// places, with the same speeds, awake and enabled states. Only the bare steps are timed, so the
// replay is the floor of what stepping the game's bodies costs.
#include <box2d/box2d.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

class StepRecording {
public:
    // layersCollide tells whether two collision layers (0–31) touch, for the copies' filter bits.
    explicit StepRecording(std::function<bool(int, int)> layersCollide) : collide_(std::move(layersCollide)) {}
    StepRecording(const StepRecording&) = delete;
    StepRecording& operator=(const StepRecording&) = delete;

    // Records the bodies of the game's world as they stand (call it just before each of the
    // game's steps, so step i replays what the game's step i moved); layerOf gives a fixture's
    // collision layer.
    void Record(b2World& game, const std::function<int(b2Fixture&)>& layerOf);
    // The processor seconds Record has taken so far: the recording's own cost, which a caller
    // timing the recorded game takes out of its figure (the game does no recording when played).
    double RecordSeconds() const { return recordSeconds_; }
    std::size_t Steps() const { return steps_.size(); }
    // Most bodies in one recorded step.
    std::size_t MaxBodies() const;
    // Brings the bare world to the bodies of recorded step i (untimed) and steps it; returns the
    // processor seconds the bare step took (ThreadSeconds).
    double ReplayStep(std::size_t i, float dt);
    // Forgets the recorded steps (the bare world and its bodies stay for the next recording).
    void ClearSteps() { steps_.clear(); }

private:
    using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;
    struct FixtureSpec {
        Shape shape;
        float density = 0, friction = 0, restitution = 0;
        bool sensor = false;
        std::uint16_t category = 1, mask = 0xFFFF;
    };
    // What a body is made of; a body whose make-up changes counts as a new body.
    struct BodySpec {
        b2BodyType type = b2_staticBody;
        bool fixedRotation = false, bullet = false;
        float gravityScale = 1, linearDamping = 0, angularDamping = 0;
        b2MassData mass{};
        std::vector<FixtureSpec> fixtures;
        std::uint64_t signature = 0;
    };
    struct BodyState {
        std::uint32_t spec = 0;
        b2Vec2 position, velocity;
        float angle = 0, angularVelocity = 0;
        bool awake = true, enabled = true;
    };
    struct Seen {
        std::uint32_t spec;
        std::size_t step; // the last step the body was seen in
    };

    b2Body* Make(const BodySpec& spec, const BodyState& at);
    static std::uint64_t Signature(const b2Body& body, const std::vector<int>& layers);

    std::function<bool(int, int)> collide_;
    b2Vec2 gravity_{0, -9.81f};
    bool allowSleeping_ = true;
    std::vector<BodySpec> specs_;
    std::vector<std::vector<BodyState>> steps_;
    std::unordered_map<const b2Body*, Seen> seen_;
    // The replay: the bare world and each spec's body in it (null when not there).
    std::unique_ptr<b2World> bare_;
    std::vector<b2Body*> bodies_;
    std::vector<std::uint64_t> present_; // the replayed step each body was last present in
    std::uint64_t replayed_ = 0;
    double recordSeconds_ = 0;
};
