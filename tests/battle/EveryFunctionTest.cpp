/*
 * Builds one gear for each row of the function table, fires them together in one fight and looks
 * for what each leaves behind. The gears are created and started before any is fired, because some
 * act on others: 606 raises the damage multiple of gear 301. Effects that exist at once are
 * checked straight after the firing, and those that need time to land are awaited at the end.
 */
#include "WeaponWorld.h"

#include "battle/BaseBomb.h"
#include "battle/BaseUAV.h"
#include "battle/Bomb_Frost.h"
#include "battle/Bomb_Persistent.h"
#include "battle/Bomber.h"
#include "battle/Bullet_FireBall.h"
#include "battle/Fire_Ground.h"
#include "battle/LaserControl.h"
#include "battle/RollingOBJ.h"
#include "board/FuncGear_Fire.h"
#include "board/FuncGear_Laser.h"
#include "board/GearControl.h"
#include "board/MainGear.h"
#include "ui/panels/FightPanel.h"

#include <functional>
#include <map>

// Every function of the table on one board, each fired once in the same fight: what each one
// leaves in the battle.
TEST_F(WeaponWorld, EveryFunctionOfTheTableFiresInOneFight) {
    OpenFight();
    GearControl& board = *GearControl::Inst;
    FightPanel& panel = *FightPanel::Current();
    const int coins = panel.Coin;
    const float power = panel.PowerValue;
    std::map<int, FuncGear*> gears;
    for (const GearFuncData& row : DataContral::ExcleData().m_GearFuncData) {
        // The rows share one creation entry, 301; only the function row differs from gear to gear.
        auto* gear = dynamic_cast<FuncGear*>(board.CreatFuncGear(DataContral::ExcleData().GetGearCreatData(301), &row));
        ASSERT_TRUE(gear) << row.FuncID;
        gear->node()->SetPosition(TheCar().Pos() + gc::Vec3{-1, 3, 0});
        gear->StartPlay();
        gears[row.FuncID] = gear;
    }
    // The map is keyed by FuncID, so two rows with the same id would collapse into one entry and
    // fail this count.
    ASSERT_EQ(gears.size(), 14u);
    for (auto& [id, gear] : gears) gear->AddProgress(1);
    // What is there right after the firing.
    const std::map<int, std::function<bool()>> fired = {
        {201, [&] { return board.MainGearList.at(0)->SpeedMultiple > 1; }},
        {301, [] { return !Live<BaseBomb>().empty(); }},
        {401, [] { return !Live<BaseUAV>().empty(); }},
        {501, [] { return !Live<RollingOBJ>().empty(); }},
        {601, [] { return !Live<Bomber>().empty(); }},
        {602, [] { return !Live<Bullet_FireBall>().empty(); }},
        {603, [] { return !Live<Bomb_Frost>().empty(); }},
        {604, [] { return Live<Bomb_Persistent>().size() == 2; }},
        {606, [&] { return gears.at(301)->DamageMultiple > 0; }},
        {607, [&] { return static_cast<FuncGear_Laser*>(gears.at(607))->Laser->node()->ActiveSelf(); }},
        {608, [&] { return static_cast<FuncGear_Fire*>(gears.at(608))->Big->ActiveSelf(); }},
    };
    // No frame has run since the firing, so short-lived objects are still there to be found.
    for (const auto& [id, check] : fired) EXPECT_TRUE(check()) << id;
    // The coins and the power spark land; the pool bombs leave their ground fires.
    ASSERT_TRUE(RunUntil([&] { return panel.Coin > coins && panel.PowerValue > power && Live<Fire_Ground>().size() == 2; },
                         300));
}
