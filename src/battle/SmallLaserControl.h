#pragma once
// The flying robot's thin beam. It points along its object's left and stops at the first
// collider on the player's layer (the car's target box) within 10 units; the body "BackGround"
// and the glow "Light" stretch between the start and "EndPoint". Show fades the beam in over
// 0.5 s, Hide fades it out and then hides the object.
#include "core/IEnumeratorItem.h"
#include "platform/Component.h"
#include "platform/Physics2D.h"
#include "platform/Ref.h"

namespace gc {
class SpriteRenderer;
}

class SmallLaserControl : public gc::Component {
public:
    static constexpr float kLength = 10, kFadeTime = 0.5f, kParticleDelay = 0.25f;

    gc::Ref<gc::Node> EndPoint;
    gc::Ref<gc::SpriteRenderer> BackGround, Light;
    gc::RaycastHit2D Hit;
    IEnumeratorItem IHide;
    float InitBackGroundH = 0.4f;
    float InitLightH = 0.5f;

    void Show();
    void Hide();
    // The node of the first collider on the beam's ray, or null.
    gc::Node* FindTarget();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Place();
    void SetHeights(float value);
    void PlayParticles(bool play);
    gc::Routine IShow();
    gc::Routine IHideBeam();
};
