#include "fx/FollowEffect.h"

#include "platform/Node.h"

void FollowEffect::Awake() { Tra = node(); }

void FollowEffect::SetTarget(gc::Node* target, gc::Vec3 offset) {
    Target = target;
    Offset = offset;
}

// After the frame's movement, so the effect sits where its target ended up.
void FollowEffect::LateUpdate() {
    gc::Node* target = Target.Get();
    if (!target) return;
    node()->SetPosition(target->Position() + Offset);
}
