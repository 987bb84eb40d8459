/*
 * Waits out the fuse, then damages and slows what the overlap query finds around the bomb, ending
 * with the burst effect.
 */
#include "battle/Bomb_Frost.h"

#include "battle/BaseEnemy.h"
#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/config/GearFuncData.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"

void Bomb_Frost::Init(float damage, float rang) {
    BaseBomb::Init(damage, rang);
    Data = DataContral::ExcleData().GetGearFuncData(kFuncID);
}

gc::Routine Bomb_Frost::IBomb() {
    co_await IFuse(kFuse);
    const gc::Vec3 p = node()->Position();
    for (gc::Collider2D* c : gc::Physics2D::OverlapCircleAll({p.x, p.y}, Range * 2, Const::EnemyLayer)) {
        BaseFightUnit* unit = WeaponHit::UnitOf(c);
        if (!unit) continue;
        WeaponHit::Hurt(unit, Damage, kFuncID);
        // Fight units that are not zombies take only the damage, and without a row from Init
        // nothing is slowed.
        if (auto* zombie = dynamic_cast<BaseEnemy*>(unit); zombie && Data) zombie->Frost(Data->Value2, Data->Value3);
    }
    Explode("Bomb_Frost");
}
