/*
 * Decides what a player's bullet does on contact. A plain bullet leaves the contact to BaseBullet
 * and supplies Trigger for the hit, while a piercing one handles contacts itself and flies on
 * until it meets the ground layer.
 */
#include "battle/Bullet_Player.h"

#include "battle/BattleLayers.h"
#include "battle/WeaponHit.h"
#include "fx/Pool_Effect.h"
#include "platform/Collider2D.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"

void Bullet_Player::Load(const nlohmann::json& fields) {
    BaseBullet::Load(fields);
    gc::JsonFields::Read(fields, "PlaneEffectName", PlaneEffectName);
}

void Bullet_Player::OnTriggerEnter2D(gc::Collider2D* other) {
    if (!IsPenetrate) {
        BaseBullet::OnTriggerEnter2D(other);
        return;
    }
    if (IsDestroy || !other) return;
    // A contact that Hurt accepts never ends a piercing flight; other layers than the ground are
    // passed through too.
    if (WeaponHit::Hurt(other, m_Damage, DamageSource)) return;
    if (other->node()->Layer() == BattleLayers::Plane) EndOnGround();
}

void Bullet_Player::Trigger(gc::Collider2D* other) {
    BaseFightUnit* unit = WeaponHit::UnitOf(other);
    if (!unit) PlaceEffect(PlaneEffectName);
    WeaponHit::Hurt(unit, m_Damage, DamageSource);
    BackToPool();
}

void Bullet_Player::EndOnGround() {
    // Makes OnTriggerEnter2D ignore further contacts of a piercing bullet that has landed.
    IsDestroy = true;
    if (auto* c = Collider.Get()) c->SetEnabled(false);
    StopLife();
    BackToPool();
    PlaceEffect(PlaneEffectName);
}

void Bullet_Player::PlaceEffect(const std::string& name) const {
    if (name.empty()) return;
    if (gc::Node* fx = Pool_Effect::GetResources(name, 1)) fx->SetPosition(node()->Position());
}
