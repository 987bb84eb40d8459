#pragma once
// The hit flash and the damage numbers of a fight unit, added to it at run time. A flash ramps
// the renderers' "_Fade" up and down (0.2 s each) and may start again only 0.5 s after the last
// one; a damage number may show only 0.5 s after the last one. So a stream of hits costs at most
// one flash and one label per unit every half second.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

namespace gc {
class SpriteRenderer;
}

class DamageControl : public gc::Component {
public:
    static constexpr float kFlashInterval = 0.5f, kRampTime = 0.2f, kLabelInterval = 0.5f;

    // Every renderer has its own flash value, so a private material and a shared one with
    // per-renderer values behave alike; the choice is kept for the units' data.
    bool IsUseNewMat = false;
    std::vector<gc::Ref<gc::SpriteRenderer>> Renderers;
    float UITime = 0;  // until the next damage number may show
    float MatTime = 0; // until the next flash may start
    float Scale = 0;   // flash strength 0–1
    float OldScale = 0, TargetScale = 0;
    float TimeValue = 0; // left of the running ramp; 0 = none
    float TimeScale = 0; // 1 / ramp length

    // The renderers are the sprites directly under the child "Model" when there is one, else
    // every sprite of the unit.
    void Init(bool isUseNewMat);
    void ShowDamage();
    // A floating number at a world point: white, or red and 1.25 times larger when critical.
    void ShowUI(float damage, gc::Vec3 pos, bool isCrit);
    bool CanShowUI() const { return UITime == 0; }
    bool CanShowMat() const { return MatTime == 0; }

    void Update() override;

private:
    // A ramp to, from from; a flash's ramp up is followed by its ramp back down (rampBack).
    void StartRamp(float from, float to, bool rampBack);
    bool rampBack_ = false;
};
