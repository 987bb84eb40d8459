/*
 * Runs a falling bomb that ignores fight units and goes off on the ground layer. Reset levels the
 * model and starts its dip, SetSkill picks the model and the blast values, and the ground contact
 * ends the flight through Explode and BackToPool.
 */
#include "battle/Bullet_Bomber.h"

#include "battle/BattleLayers.h"
#include "battle/CameraControl.h"
#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"
#include "platform/Tweens.h"

void Bullet_Bomber::SetSkill(bool state) {
    IsSkill = state;
    // Child 0 shows when state is true and child 1 when it is false, so one of the two is visible
    // at a time.
    if (gc::Node* model = node()->Find("Model"))
        for (std::size_t i = 0; i < model->ChildCount() && i < 2; ++i) model->Child(i)->SetActive((i == 0) == state);
}

void Bullet_Bomber::Reset() {
    BaseBullet::Reset();
    if (gc::Node* model = node()->Find("Model")) {
        model->SetLocalRotation(0);
        gc::Tweens::LocalRotate(model, -90, 0.5f);
    }
}

void Bullet_Bomber::OnTriggerEnter2D(gc::Collider2D* other) {
    if (IsDestroy || !other || WeaponHit::UnitOf(other) || other->node()->Layer() != BattleLayers::Plane) return;
    // Set first, so a second ground contact cannot explode the same bomb again. Explode runs
    // before BackToPool because it still reads the bomb's position, damage and kind.
    IsDestroy = true;
    if (auto* c = Collider.Get()) c->SetEnabled(false);
    StopLife();
    Explode();
    BackToPool();
}

void Bullet_Bomber::Explode() {
    const gc::Vec3 p = node()->Position();
    WeaponHit::HurtInCircle({p.x, p.y}, IsSkill ? kSkillRadius : kRadius, Const::EnemyLayer, m_Damage,
                            IsSkill ? kSkillFuncID : kFuncID);
    CameraControl* cam = CameraControl::Inst.Get();
    if (IsSkill) {
        AudioControl::ShowSFX("核弹爆炸播", 8);
        if (gc::Node* fx = Pool_Effect::GetResources("BigBomber", 1)) fx->SetPosition({p.x, -0.23f, 0});
        if (cam) cam->ShakeCamViolent();
    } else {
        AudioControl::ShowSFX("手雷爆炸", 4);
        if (gc::Node* fx = Pool_Effect::GetResources(Pool_Effect::GrenadeBlast, 1)) fx->SetPosition(p);
        if (cam) cam->ShakeCam();
    }
}
