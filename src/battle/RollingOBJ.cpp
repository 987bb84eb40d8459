#include "battle/RollingOBJ.h"

#include "battle/WeaponHit.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"

#include <algorithm>

void RollingOBJ::Awake() {
    if (gc::Node* model = node()->Find("Model")) Model = model->Get<gc::SpriteRenderer>();
    rigidbody = node()->Get<gc::RigidBody2D>();
}

void RollingOBJ::Init(float damage) {
    Damage = damage;
    gc::Tweens::Scale(node(), kGrowTo, 1).SetEase(gc::Ease::OutBack);
    const float y = node()->Position().y;
    gc::Tweens::MoveY(node(), 0, std::max(y, 0.f) / kFallSpeed).SetEase(gc::Ease::InSine).OnComplete([this] {
        gc::Tweens::PunchPosition(node(), {0, 0.5f, 0}, 0.2f, 10, 1);
        StartCoroutine(IRoll());
    });
}

gc::Routine RollingOBJ::IRoll() {
    co_await gc::Wait{0.2f};
    IsRolling = true;
    if (auto* body = rigidbody.Get()) body->SetVelocity({kRollSpeed, 0});
    if (gc::SpriteRenderer* model = Model.Get())
        gc::Tweens::LocalRotate(model->node(), -250, 0.5f)
            .SetRelative()
            .SetEase(gc::Ease::Linear)
            .SetLoops(-1, gc::LoopType::Incremental);
    co_await gc::Wait{kRollTime};
    node()->Destroy();
}

void RollingOBJ::OnTriggerEnter2D(gc::Collider2D* other) { WeaponHit::Hurt(other, Damage); }
