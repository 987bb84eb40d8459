/*
 * Gives the aimed gear its flame: the attack switches the particles and the cone on and sets the
 * sector's length, and each tick hurts whatever the sector finds. Missing template children are
 * tolerated, and the part that needs them is skipped.
 */
#include "board/FuncGear_Fire.h"

#include "battle/SectorArea.h"
#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "core/SceneExtension.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"

void FuncGear_Fire::Awake() {
    FuncGear_Aimed::Awake();
    Big = node()->Find("ShowModel/Big");
    if (gc::Node* point = node()->Find("ShowModel/ShootPoint")) ShootPoint = point->Get<SectorArea>();
    if (gc::Node* big = Big.Get()) big->SetActive(false);
}

void FuncGear_Fire::PlayBig(bool play) {
    gc::Node* big = Big.Get();
    if (!big) return;
    // Only the start touches the active state. Big stays active after a stop, because switching it
    // off would cut the fading particles short.
    if (play) big->SetActive(true);
    SceneExtension::Visit(big, [play](gc::Node* n) {
        if (auto* p = n->Get<gc::ParticleEmitter>()) play ? p->Play() : p->Stop();
    });
    // The cone picture goes with the flame; the last particles fade out by themselves.
    if (gc::Node* cone = big->Find("Cone")) cone->SetActive(play);
}

void FuncGear_Fire::StartAttack() {
    PlayBig(true);
    if (SectorArea* area = ShootPoint.Get()) area->SetRange(kRange);
}

void FuncGear_Fire::AttackTick(float damage) {
    SectorArea* area = ShootPoint.Get();
    // The hits are booked under kFuncID, whatever row the gear carries.
    if (area && area->CanFindTargets(Const::EnemyLayer, targets_)) WeaponHit::HurtAll(targets_, damage, kFuncID);
}

void FuncGear_Fire::StopAttack() { PlayBig(false); }
