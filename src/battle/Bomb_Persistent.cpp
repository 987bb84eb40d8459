/*
 * Bursts shortly after the fuse starts and leaves a pooled ground fire carrying the row and damage
 * given to Init.
 */
#include "battle/Bomb_Persistent.h"

#include "battle/Fire_Ground.h"
#include "fx/Pool_OBJ.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"

void Bomb_Persistent::Load(const nlohmann::json& fields) {
    BaseBomb::Load(fields);
    gc::JsonFields::Read(fields, "BombEffect", BombEffect);
    gc::JsonFields::Read(fields, "GroundEffect", GroundEffect);
}

void Bomb_Persistent::Init(const GearFuncData* funcData, float damage) {
    Data = funcData;
    Damage = damage;
}

gc::Routine Bomb_Persistent::IBomb() {
    co_await gc::Wait{kFuse};
    // Read before Explode, so the fire's place does not depend on what the burst does to this
    // node.
    const gc::Vec3 p = node()->Position();
    Explode(BombEffect);
    if (GroundEffect.empty() || !Data) co_return;
    if (gc::Node* ground = Pool_OBJ::GetResources(GroundEffect, 1.0f))
        if (auto* fire = ground->Get<Fire_Ground>()) fire->Show(Data, Damage, {p.x, 0, 0});
}
