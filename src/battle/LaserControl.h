#pragma once
// The laser gear's heavy beam. It points along its node's right vector and stops at the ground
// or a flyer within 10 units; every frame while active the body line, the extra beam layers
// "OtherLines" and the hit sparks follow the end point. Attack hurts everything in a box along
// the beam, ColliderWidth thick. Hide shrinks the beam in 0.5 s and then switches it off, its
// width restored for the next showing.
//
// Children: "EndPoint", "BackGround" (line renderer), "Small_laser" (sparks, with
// "Small_laser/Small_laser2"). Template value: "OtherLines" (child paths of sprite renderers).
#include "core/IEnumeratorItem.h"
#include "platform/Component.h"
#include "platform/Physics2D.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gc {
class LineRenderer;
class SpriteRenderer;
class ParticleEmitter;
} // namespace gc

class LaserControl : public gc::Component {
public:
    // The function whose damage the beam counts as (the laser gear).
    static constexpr int kFuncID = 607;
    static constexpr float kLength = 10, kHideTime = 0.5f;
    static constexpr std::uint32_t kRayMask = 40960; // the ground (13) and flyers (15)

    gc::Ref<gc::Node> EndPoint;
    gc::Ref<gc::LineRenderer> BackGround;
    std::vector<gc::Ref<gc::SpriteRenderer>> OtherLines;
    gc::Ref<gc::ParticleEmitter> Small_laser, Small_laser2;
    gc::RaycastHit2D Hit;
    bool IsStart = false;
    bool Isable = false;
    IEnumeratorItem IHide;
    float ColliderWidth = 0;
    gc::TweenHandle HideTweener;
    float InitBackGroundW = 0;

    // One damage tick to every fight unit in the beam.
    void Attack(std::uint32_t enemyLayer, float damageValue);
    bool CanFindTargets(std::uint32_t targetLayer, std::vector<gc::Collider2D*>& targets) const;
    void Hide();
    // The beam's length as last placed.
    float Length() const;

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place();
    void SetWidth(float width);
    gc::Routine IHideBeam();
    std::vector<std::string> otherLinePaths_;
    std::vector<gc::Collider2D*> targets_; // what a tick hurts, its room kept for the next
};
