/*
 * Runs two countdowns and one ramp from Update. ShowDamage and ShowUI do nothing until their own
 * countdown is back at 0. Update moves Scale along the ramp and writes it to the renderers Init
 * collected, so Init must come first for a flash to show.
 */
#include "battle/DamageControl.h"

#include "core/SceneExtension.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

#include <algorithm>

void DamageControl::Init(bool isUseNewMat) {
    IsUseNewMat = isUseNewMat;
    Renderers.clear();
    if (gc::Node* model = node()->Find("Model")) {
        for (std::size_t i = 0; i < model->ChildCount(); ++i)
            if (auto* r = model->Child(i)->Get<gc::SpriteRenderer>()) Renderers.emplace_back(r);
        return;
    }
    SceneExtension::Visit(node(), [this](gc::Node* n) {
        if (auto* r = n->Get<gc::SpriteRenderer>()) Renderers.emplace_back(r);
    });
}

void DamageControl::ShowDamage() {
    // The 0.5 s wait outlasts the two 0.2 s ramps, so a new flash doesn't cut off a running one.
    if (MatTime != 0) return;
    MatTime = kFlashInterval;
    StartRamp(0, 1, true);
}

void DamageControl::ShowUI(float damage, gc::Vec3 pos, bool isCrit) {
    if (UITime != 0) return;
    const gc::Color color = isCrit ? gc::Color{1, 0, 0, 1} : gc::Color{1, 1, 1, 1};
    Pool_OBJ::ShowTip(SceneExtension::ToNumString(damage, 0), color, pos, isCrit ? 1.25f : 1.0f);
    UITime = kLabelInterval;
}

void DamageControl::StartRamp(float from, float to, bool rampBack) {
    OldScale = from;
    TargetScale = to;
    TimeValue = kRampTime;
    TimeScale = 1 / kRampTime;
    rampBack_ = rampBack;
}

void DamageControl::Update() {
    const float dt = gc::Time::deltaTime();
    UITime = std::max(0.0f, UITime - dt);
    MatTime = std::max(0.0f, MatTime - dt);
    if (TimeValue == 0) return;
    TimeValue -= dt;
    // With 0.05 s left of the ramp from 0 to 1, the remaining share is 0.05 × 5 = 0.25 and Scale
    // is 0.75.
    Scale = TargetScale + (OldScale - TargetScale) * std::clamp(TimeValue * TimeScale, 0.0f, 1.0f);
    if (TimeValue <= 0.01f) {
        TimeValue = 0;
        Scale = TargetScale;
        // The ramp down is started with rampBack false, which ends the chain.
        if (rampBack_) StartRamp(1, 0, false);
    }
    const float fade = std::clamp(Scale, 0.0f, 1.0f) * gc::SpriteRenderer::kMaxFade;
    for (const auto& r : Renderers)
        if (auto* renderer = r.Get()) renderer->SetFloat("_Fade", fade);
}
