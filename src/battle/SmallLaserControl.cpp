/*
 * Keeps a beam stretched to what its ray meets and fades it by changing the height of its two
 * sprites. Place runs on enabling and at each update and sets position and length, while
 * SetHeights, driven by the tweens, sets the height. Each keeps the other's dimension, so fading
 * and following can go on together.
 */
#include "battle/SmallLaserControl.h"

#include "core/Const.h"
#include "core/SceneExtension.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"

#include <cmath>
#include <numbers>

void SmallLaserControl::Awake() {
    EndPoint = node()->Find("EndPoint");
    if (gc::Node* n = node()->Find("BackGround")) BackGround = n->Get<gc::SpriteRenderer>();
    if (gc::Node* n = node()->Find("Light")) Light = n->Get<gc::SpriteRenderer>();
    IHide = IEnumeratorItem(this);
}

void SmallLaserControl::OnEnable() { Place(); }

void SmallLaserControl::Update() { Place(); }

// Also stores the ray's result in Hit, which Place reads right after the call.
gc::Node* SmallLaserControl::FindTarget() {
    const float a = node()->Rotation() * std::numbers::pi_v<float> / 180;
    // The right vector negated: at rotation 0 the ray goes towards (-1, 0).
    const gc::Vec2 left{-std::cos(a), -std::sin(a)};
    const gc::Vec3 p = node()->Position();
    Hit = gc::Physics2D::Raycast({p.x, p.y}, left, kLength, Const::PlayerLayer);
    return Hit ? Hit.node() : nullptr;
}

void SmallLaserControl::Place() {
    gc::Node* end = EndPoint.Get();
    if (!end) return;
    const float a = node()->Rotation() * std::numbers::pi_v<float> / 180;
    const gc::Vec3 p = node()->Position();
    // FindTarget must come first, since it is what refreshes Hit for this placing.
    if (FindTarget()) end->SetPosition({Hit.point.x, Hit.point.y, 0});
    else end->SetPosition({p.x - std::cos(a) * kLength, p.y - std::sin(a) * kLength, p.z});
    // The end point normally lies at a negative local x: at -6 the sprites are centred on -3 and,
    // the sign dropped, are 6 long.
    const float h = end->LocalPosition().x / 2;
    for (gc::SpriteRenderer* r : {BackGround.Get(), Light.Get()}) {
        if (!r) continue;
        SceneExtension::SetLocalX(r->node(), h);
        r->SetSize({std::abs(2 * h), r->DrawnSize().y});
    }
}

// The value is a share of the full heights, so 0.5 gives 0.2 for the body and 0.25 for the glow.
void SmallLaserControl::SetHeights(float value) {
    if (auto* bg = BackGround.Get()) bg->SetSize({bg->DrawnSize().x, InitBackGroundH * value});
    if (auto* light = Light.Get()) light->SetSize({light->DrawnSize().x, InitLightH * value});
}

void SmallLaserControl::PlayParticles(bool play) {
    SceneExtension::Visit(node(), [play](gc::Node* n) {
        if (auto* p = n->Get<gc::ParticleEmitter>()) play ? p->Play() : p->Stop();
    });
}

void SmallLaserControl::Show() {
    // Switched on before the routine starts, as the beam may still be off from the last Hide.
    node()->SetActive(true);
    IHide.Start(IShow());
}

gc::Routine SmallLaserControl::IShow() {
    // IHideBeam switches these two off one by one, so turning on the parent alone would not bring
    // them back.
    for (gc::SpriteRenderer* r : {BackGround.Get(), Light.Get()})
        if (r) r->node()->SetActive(true);
    // Flattened before the fade starts, so the beam does not flash up at the height it had before.
    SetHeights(0);
    gc::Tweens::To([] { return 0.0f; }, [this](float v) { SetHeights(v); }, 1, kFadeTime).SetTarget(this);
    co_await gc::Wait{kParticleDelay};
    PlayParticles(true);
}

void SmallLaserControl::Hide() {
    if (node()->ActiveInHierarchy()) IHide.Start(IHideBeam());
}

gc::Routine SmallLaserControl::IHideBeam() {
    PlayParticles(false);
    // Ends a fade-in that is still running, which would otherwise write the heights against the
    // fade-out.
    gc::Tweens::Kill(this);
    gc::Tweens::To([] { return 1.0f; }, [this](float v) { SetHeights(v); }, 0, kFadeTime).SetTarget(this);
    co_await gc::Wait{kParticleDelay};
    for (gc::SpriteRenderer* r : {BackGround.Get(), Light.Get()})
        if (r) r->node()->SetActive(false);
    node()->SetActive(false);
}
