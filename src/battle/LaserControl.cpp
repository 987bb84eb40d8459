/*
 * Casts a ray from the node, puts the end point where the ray stops and lays the visible parts out
 * between the two. Load gathers child paths that Awake turns into references, so it has to run
 * first. From then on Place, run on enabling and at each update, is what moves the end point;
 * Length, CanFindTargets and Attack read that stored point and cast no ray of their own. Hiding
 * runs as a routine beside this and changes the line's width, not its ends.
 */
#include "battle/LaserControl.h"

#include "battle/WeaponHit.h"
#include "core/SceneExtension.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace {
// The node's rotation is in degrees, hence the conversion; the result has length 1, so it can be
// multiplied by a distance directly.
gc::Vec2 RightOf(const gc::Node* n) {
    const float a = n->Rotation() * std::numbers::pi_v<float> / 180;
    return {std::cos(a), std::sin(a)};
}
} // namespace

// Entries that are not strings are skipped, and a missing or non-array field leaves the list
// empty.
void LaserControl::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    if (auto it = fields.find("OtherLines"); it != fields.end() && it->is_array())
        for (const auto& path : *it)
            if (path.is_string()) otherLinePaths_.push_back(path.get<std::string>());
}

void LaserControl::Awake() {
    EndPoint = node()->Find("EndPoint");
    if (gc::Node* n = node()->Find("BackGround")) BackGround = n->Get<gc::LineRenderer>();
    if (gc::Node* n = node()->Find("Small_laser")) Small_laser = n->Get<gc::ParticleEmitter>();
    if (gc::Node* n = node()->Find("Small_laser/Small_laser2")) Small_laser2 = n->Get<gc::ParticleEmitter>();
    // A path that finds no child, or a child without a sprite renderer, is left out, so OtherLines
    // may be shorter than the path list.
    for (const std::string& path : otherLinePaths_)
        if (gc::Node* n = node()->Find(path))
            if (auto* r = n->Get<gc::SpriteRenderer>()) OtherLines.emplace_back(r);
    IHide = IEnumeratorItem(this);
    IsStart = true;
    const float scale = node()->LocalScale().x;
    ColliderWidth = scale * 0.35f / 0.124f * 0.2f;
    InitBackGroundW = scale * 9 * 0.2f;
    SetWidth(InitBackGroundW);
}

// Placing at once keeps a beam that is shown again from starting with the end point of its last
// showing.
void LaserControl::OnEnable() {
    Isable = true;
    Place();
}

void LaserControl::OnDisable() { Isable = false; }

void LaserControl::Update() { Place(); }

// Measured in x and y alone, so the z of 0 that a hit gives the end point does not lengthen the
// beam.
float LaserControl::Length() const {
    const gc::Node* end = EndPoint.Get();
    if (!end) return 0;
    const gc::Vec3 d = end->Position() - node()->Position();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void LaserControl::Place() {
    gc::Node* end = EndPoint.Get();
    if (!end) return;
    const gc::Vec3 p = node()->Position();
    const gc::Vec2 right = RightOf(node());
    Hit = gc::Physics2D::Raycast({p.x, p.y}, right, kLength, kRayMask);
    // With no hit the beam runs its full length: from (1, 2) at rotation 0 the end point goes to
    // (11, 2).
    if (Hit) end->SetPosition({Hit.point.x, Hit.point.y, 0});
    else end->SetPosition({p.x + right.x * kLength, p.y + right.y * kLength, p.z});
    if (gc::LineRenderer* line = BackGround.Get()) {
        line->SetWorldSpace(true);
        line->SetPosition(0, p);
        line->SetPosition(1, end->Position());
    }
    // Half the end point's local x is the beam's middle, where centred parts must sit to reach
    // both ends.
    const float h = end->LocalPosition().x / 2;
    for (const auto& ref : OtherLines)
        if (gc::SpriteRenderer* r = ref.Get()) {
            SceneExtension::SetLocalX(r->node(), h);
            const float sx = r->node()->LocalScale().x;
            // The size is divided by the layer's own x scale, which would otherwise stretch it
            // again: for h 5 and scale 2 the size is 5, drawn as 10. A zero scale counts as 1 to
            // avoid dividing by zero.
            r->SetSize({2 * h / (sx != 0 ? sx : 1), r->DrawnSize().y});
        }
    // The sparks fly off all along the beam, streaked along it; their glow sits where it ends.
    const float angle = node()->Rotation();
    if (gc::ParticleEmitter* sparks = Small_laser.Get()) {
        SceneExtension::SetLocalX(sparks->node(), h);
        sparks->SetShape({2 * h, 0.3f});
        sparks->SetStartRotation(angle);
    }
    if (gc::ParticleEmitter* glow = Small_laser2.Get()) {
        SceneExtension::SetLocalX(glow->node(), h);
        glow->SetStartRotation(angle);
    }
}

bool LaserControl::CanFindTargets(std::uint32_t targetLayer, std::vector<gc::Collider2D*>& targets) const {
    const gc::Node* end = EndPoint.Get();
    const gc::Vec3 a = node()->Position(), b = end ? end->Position() : a;
    // The box is centred halfway between node and end point and turned with the node, so it covers
    // the beam at any angle.
    gc::Physics2D::OverlapBoxAll({(a.x + b.x) / 2, (a.y + b.y) / 2}, {Length(), ColliderWidth}, node()->Rotation(),
                                 targetLayer, targets);
    return !targets.empty();
}

void LaserControl::Attack(std::uint32_t enemyLayer, float damageValue) {
    if (CanFindTargets(enemyLayer, targets_)) WeaponHit::HurtAll(targets_, damageValue, kFuncID);
}

void LaserControl::SetWidth(float width) {
    if (gc::LineRenderer* line = BackGround.Get()) line->SetWidth(width, width);
}

void LaserControl::Hide() {
    if (node()->ActiveInHierarchy()) IHide.Start(IHideBeam());
}

gc::Routine LaserControl::IHideBeam() {
    SceneExtension::Visit(node(), [](gc::Node* n) {
        if (auto* p = n->Get<gc::ParticleEmitter>()) p->Stop();
    });
    // A shrink left from an earlier call would go on writing the width against the new one.
    HideTweener.Kill();
    // The tween starts from InitBackGroundW and writes through SetWidth, so the stored full width
    // stays intact for the restore below.
    HideTweener = gc::Tweens::To([this] { return InitBackGroundW; }, [this](float v) { SetWidth(v); }, 0, kHideTime)
                      .SetEase(gc::Ease::Linear)
                      .SetTarget(this);
    co_await gc::Wait{kHideTime / 2};
    // Halfway through the linear shrink the body line is at half width, 0.9 of 1.8, and the extra
    // layers go out.
    for (const auto& r : OtherLines)
        if (r) r->node()->SetActive(false);
    co_await gc::Wait{kHideTime / 2};
    // The tween must be over before the width is restored, or a late step could shrink it again.
    HideTweener.Complete();
    // Switched on again with no wait before the whole node goes off, so the next showing finds the
    // layers ready.
    for (const auto& r : OtherLines)
        if (r) r->node()->SetActive(true);
    SetWidth(InitBackGroundW);
    node()->SetActive(false); // last: switching the beam off ends this routine
}
