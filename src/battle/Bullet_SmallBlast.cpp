#include "battle/Bullet_SmallBlast.h"

#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "fx/Pool_Effect.h"
#include "platform/Node.h"

void Bullet_SmallBlast::Trigger(gc::Collider2D* other) {
    const gc::Vec3 p = node()->Position();
    const char* effect = WeaponHit::UnitOf(other) ? "034-2_cannon_hit" : "034_cannon_hit";
    if (gc::Node* fx = Pool_Effect::GetResources(effect, 1)) fx->SetPosition(p);
    // No function gear fires these shells, so their damage counts in the level total only.
    WeaponHit::HurtInCircle({p.x, p.y}, blastRadius_, Const::EnemyLayer, m_Damage, 0);
    BackToPool();
}
