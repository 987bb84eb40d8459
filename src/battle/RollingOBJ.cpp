/*
 * Runs a pooled object through a chain of tweens and waits. Init starts the growth and the fall,
 * the end of the fall starts the bounce and IRoll, and IRoll ends by handing the node back to the
 * pool. OnDisable undoes the motion, so Init has to be called again for each use.
 */
#include "battle/RollingOBJ.h"

#include "battle/WeaponHit.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"

#include <algorithm>

void RollingOBJ::Awake() {
    if (gc::Node* model = node()->Find("Model")) {
        Model = model->Get<gc::SpriteRenderer>();
        // Kept so that OnDisable can undo whatever angle the spin stopped at.
        modelRotation_ = model->LocalRotation();
    }
    rigidbody = node()->Get<gc::RigidBody2D>();
}

void RollingOBJ::OnDisable() {
    IsRolling = false;
    gc::Tweens::Kill(node());
    if (gc::SpriteRenderer* model = Model.Get()) {
        // The spin belongs to the model's node and loops without end, so killing the tweens of the
        // outer node would not stop it.
        gc::Tweens::Kill(model->node());
        model->node()->SetLocalRotation(modelRotation_);
    }
    if (auto* body = rigidbody.Get()) body->SetVelocity({0, 0});
}

void RollingOBJ::Init(float damage) {
    Damage = damage;
    gc::Tweens::Scale(node(), kGrowTo, 1).SetEase(gc::Ease::OutBack);
    const float y = node()->Position().y;
    // The time follows from the height, so a drop from y 4 takes 0.5 s; a start below 0 counts as
    // height 0 and takes no time.
    gc::Tweens::MoveY(node(), 0, std::max(y, 0.f) / kFallSpeed).SetEase(gc::Ease::InSine).OnComplete([this] {
        gc::Tweens::PunchPosition(node(), {0, 0.5f, 0}, 0.2f, 10, 1);
        StartCoroutine(IRoll());
    });
}

gc::Routine RollingOBJ::IRoll() {
    // Lets the 0.2 s bounce finish before the body gets its speed.
    co_await gc::Wait{0.2f};
    IsRolling = true;
    if (auto* body = rigidbody.Get()) body->SetVelocity({kRollSpeed, 0});
    // Each loop adds another -250 degrees to the last, so the picture turns on without jumping
    // back, at 500 degrees a second.
    if (gc::SpriteRenderer* model = Model.Get())
        gc::Tweens::LocalRotate(model->node(), -250, 0.5f)
            .SetRelative()
            .SetEase(gc::Ease::Linear)
            .SetLoops(-1, gc::LoopType::Incremental);
    co_await gc::Wait{kRollTime};
    Pool_OBJ::Release(node());
}

void RollingOBJ::OnTriggerEnter2D(gc::Collider2D* other) { WeaponHit::Hurt(other, Damage, kFuncID); }
