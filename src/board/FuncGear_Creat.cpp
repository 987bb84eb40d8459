/*
 * Performs a one-off effect each time the charge passes 1. AddProgress counts the full charges in
 * a step and calls OnFinish for each; OnFinish picks the effect by FuncID and mostly builds an
 * object at the gear through Make, then hands it its damage and, for bombs, the speed from
 * GetThrowV. Objects come from the scene's pool where there is one. FlyPower is the exception that
 * finishes later, in a tween callback that no longer needs the gear.
 */
#include "board/FuncGear_Creat.h"

#include "battle/BaseBomb.h"
#include "battle/BaseUAV.h"
#include "battle/Bomb_Persistent.h"
#include "battle/Bomber.h"
#include "battle/Bullet_FireBall.h"
#include "battle/Car.h"
#include "battle/GameControl.h"
#include "battle/RollingOBJ.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/config/GearFuncData.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "fx/Pool_OBJ.h"
#include "progression/PlayerModel.h"
#include "platform/Slider.h"
#include "platform/Tweens.h"
#include "platform/UiPoints.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/FightPanel.h"

#include <cmath>

namespace {
// Made once: a name this long would be a heap allocation at every spark.
const std::string kSpark = "Energy_Sparkle_02";
} // namespace

// Keeps the fraction and fires once per whole charge: 0.7 plus 1.6 is 2.3, so the function runs
// twice and 0.3 stays as charge.
void FuncGear_Creat::AddProgress(float value) {
    const float t = Progress + value;
    Progress = std::fmod(t, 1.f);
    const int n = static_cast<int>(t);
    for (int i = 0; i < n; ++i) OnFinish();
    RefreshProgress();
}

float FuncGear_Creat::FightDamage(float value) const {
    return DataContral::EvolveSystem().GetFightDamage(value, DamageMultiple);
}

// The result can be null when neither the pool nor the resources yield the object, so callers have
// to check it.
gc::Node* FuncGear_Creat::MakeAtGear(const std::string& name) const {
    // Without a scene pool (a gear outside a fight scene) the template is built directly.
    gc::Node* n = Pool_OBJ::GetResources(name, nullptr);
    if (!n) n = gc::Resources::Instantiate("Other/" + name);
    if (n) n->SetPosition(Pos());
    return n;
}

void FuncGear_Creat::OnFinish() {
    // The cases below read Data without a check of their own and rely on this one. A FuncID that
    // has no case does nothing.
    if (!Data) return;
    const float m = DamageMultiple;
    switch (FuncID()) {
    case 101:
        if (FightPanel* panel = FightPanel::Current()) panel->ShowOneCurrency(Pos(), Data->Value1);
        break;
    case 202:
        FlyPower();
        break;
    case 301: {
        const auto& evolve = DataContral::EvolveSystem();
        // The weapon's rank picks the template: rank 2 gives step 3 and so "BaseBomb_3". The
        // damage comes from the weapon as well, not from the function's row.
        if (BaseBomb* bomb = Make<BaseBomb>("BaseBomb_" + std::to_string(RankStep(evolve.Weapon1.Rank())))) {
            bomb->Init(evolve.GetWeaponDamage(WeaponType::Gear, m), 2);
            bomb->AddVelocity(GetThrowV());
        }
        break;
    }
    case 401:
        if (auto* drone = Make<BaseUAV>("BaseUAV"))
            drone->Init(Data, DataContral::EvolveSystem().GetWeaponDamage(WeaponType::Flamethrower, m));
        break;
    case 501: {
        const auto& evolve = DataContral::EvolveSystem();
        if (auto* roller = Make<RollingOBJ>("BaseRolling_" + std::to_string(RankStep(evolve.Weapon3.Rank()))))
            roller->Init(evolve.GetWeaponDamage(WeaponType::Gatling, m));
        break;
    }
    case 601:
        // The bomber is requested with the car's node and is not moved to the gear, so it does not
        // go through Make.
        if (GameControl* game = GameControl::Inst.Get(); game && game->car)
            if (gc::Node* n = Pool_OBJ::GetResources("Bomber", game->car->node()))
                if (auto* bomber = n->Get<Bomber>()) bomber->Show(FightDamage(Data->Value1));
        break;
    case 602: {
        const gc::Vec3 p = Pos();
        GameControl* game = GameControl::Inst.Get();
        // Without a battle the fireball aims at a fixed point, 5 units to the right of the gear
        // and 3 below it.
        const gc::Vec3 target = game ? game->GetTargetPlanePos(p.x + 5, 6) : p + gc::Vec3{5, -3, 0};
        Bullet_FireBall::Fire(p, target, FightDamage(Data->Value1), FightDamage(Data->Value2));
        break;
    }
    case 603:
        if (BaseBomb* bomb = Make<BaseBomb>("Bomb_Frost")) {
            bomb->Init(FightDamage(Data->Value1), 1);
            bomb->AddVelocity(GetThrowV());
        }
        break;
    case 604:
    case 605:
        if (auto* bomb = Make<Bomb_Persistent>(
                FuncID() == 604 ? "Bomb_Persistent_Poisoned" : "Bomb_Persistent_Fire")) {
            bomb->Init(Data, FightDamage(Data->Value1));
            bomb->AddVelocity(GetThrowV());
        }
        break;
    default:
        break;
    }
}

void FuncGear_Creat::FlyPower() const {
    UIRoot* ui = UIRoot::Inst.Get();
    gc::Node* root = ui ? ui->Root.Get() : nullptr;
    gc::Node* spark = root ? Pool_OBJ::GetResources(kSpark, root) : nullptr;
    if (!spark) return;
    spark->SetLocalPosition(ui->GetUIPos(Pos()));
    // The target starts as the spark's own position. Without a power bar the spark stays where it
    // is, but the tween still runs its time and the callback still follows.
    gc::Vec3 to = spark->LocalPosition();
    if (FightPanel* panel = FightPanel::Current())
        if (gc::Node* bar = panel->PowerProgressSld ? panel->PowerProgressSld->node() : nullptr) {
            const gc::Vec2 p = ui->ScreenToUIPos(gc::UiPoints::LocalToScreen(*bar, {0, 0}));
            to = {p.x, p.y, 0};
        }
    // Value1 is a share of the full bar: 0.1 gives a tenth of MaxPower. The amount is fixed before
    // the flight and captured by value, so the callback needs neither the gear nor its row.
    const float power = Data->Value1 * Const::MaxPower;
    gc::Tweens::LocalMove(spark, to, kPowerFlight).SetEase(gc::Ease::Linear).OnComplete([spark = gc::Ref<gc::Node>(spark), power] {
        // A spark destroyed on its way, for instance with its scene, brings no power.
        if (!spark) return;
        Pool_OBJ::RemoveResources(spark.Get());
        if (FightPanel* panel = FightPanel::Current()) panel->AddPower(power, true);
    });
}

gc::Vec2 FuncGear_Creat::GetThrowV() const {
    GameControl* game = GameControl::Inst.Get();
    const float carX = game && game->car ? game->car->Pos().x : Pos().x;
    const gc::Vec3 target = game ? game->GetTargetPlanePos(carX + 3, 5.5f) : gc::Vec3{carX + 3, 0, 0};
    const gc::Vec3 p = Pos();
    // The result only fits a body that falls with this same gravity scale; a bomb with another
    // scale would miss the aiming point.
    const float g = std::abs(gc::Physics2D::Gravity().y) * kBombGravityScale;
    const float drop = p.y - target.y;
    // A gear at or below the aiming height drops the bomb straight down.
    if (drop <= 0 || g <= 0) return {0, 0};
    // The fall takes sqrt(2 * drop / g) seconds, and the horizontal way divided by that time is
    // the speed. With world gravity 10, g is 25; a drop of 2 takes 0.4 seconds, so a target 4
    // units ahead needs speed 10.
    return {(target.x - p.x) / std::sqrt(drop * 2 / g), 0};
}
