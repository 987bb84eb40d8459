#pragma once
// A pooled effect that stays on a target: every frame it sits at the target's position plus an
// offset; without a target (none set, or the target is gone) it stays where it is.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class FollowEffect : public gc::Component {
public:
    gc::Ref<gc::Node> Tra;
    gc::Ref<gc::Node> Target;
    gc::Vec3 Offset;

    void SetTarget(gc::Node* target, gc::Vec3 offset);

    void Awake() override;
    void LateUpdate() override;
};
