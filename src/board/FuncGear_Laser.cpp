/*
 * Gives the aimed gear its beam: Awake finds it and keeps it off, the start of a run switches it
 * on, each tick lets it hurt the enemy layers and the end hides it.
 */
#include "board/FuncGear_Laser.h"

#include "battle/LaserControl.h"
#include "core/Const.h"
#include "platform/Node.h"

void FuncGear_Laser::Awake() {
    FuncGear_Aimed::Awake();
    if (gc::Node* beam = node()->Find("ShowModel/Laser")) {
        Laser = beam->Get<LaserControl>();
        beam->SetActive(false);
    }
}

void FuncGear_Laser::StartAttack() {
    if (LaserControl* beam = Laser.Get()) beam->node()->SetActive(true);
}

void FuncGear_Laser::AttackTick(float damage) {
    if (LaserControl* beam = Laser.Get()) beam->Attack(Const::EnemyLayer, damage);
}

void FuncGear_Laser::StopAttack() {
    if (LaserControl* beam = Laser.Get()) beam->Hide();
}
