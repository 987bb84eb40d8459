/*
 * Drives function gears by hand through AddProgress and checks what a full charge does. Firing
 * gears spend each whole charge at once, while timed gears hold a buff on the main gear or on the
 * function gears until their time runs out. Expected values mostly come from the gear's own Data
 * row, so the tests follow the tables. Waits are counted at 60 frames a second with a few frames
 * to spare.
 */
#include "BoardWorld.h"

#include "battle/BaseBomb.h"
#include "board/FuncGear_Creat.h"
#include "board/FuncGear_Laser.h"
#include "board/FuncGear_Persistent.h"
#include "board/MainGear.h"
#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "progression/PlayerModel.h"

namespace {

class FuncGearTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        // Empties the seats so the tests can use fixed seat ids; the main gear stays, which Main()
        // relies on.
        ClearBoard();
    }
    MainGear& Main() const { return *Board().MainGearList.at(0); }
    // The hidden model's clip is the charge as the player sees it, from 0 for empty to 1 for full.
    float Clip(const FuncGear* gear) const { return gear->HideModel->ClipUvDown(); }
};

} // namespace

TEST_F(FuncGearTest, AFiringGearFiresOncePerWholeChargeAndKeepsTheRest) {
    auto* coins = static_cast<FuncGear_Creat*>(Place(205, 19)); // away from the main gear
    const float perFire = coins->Data->Value1;
    SetCoins(0);
    coins->StartPlay();
    coins->Progress = 0.2f;
    // 0.2 + 2.5 makes 2.7: two whole charges fire and 0.7 stays.
    coins->AddProgress(2.5f);
    EXPECT_NEAR(coins->Progress, 0.7f, 1e-5);
    EXPECT_NEAR(Clip(coins), 0.7f, 1e-5);
    Frames(40); // the coins fly to the counter first
    // The value is cut to an integer before doubling, so 7.5 a shot would count as 14 coins, not
    // 15.
    EXPECT_EQ(Coins(), static_cast<int>(perFire) * 2);
    // A bomb gear throws a bomb of its weapon's rank (rank 0: the first picture).
    auto* bomb = static_cast<FuncGear_Creat*>(Place(401, 20));
    bomb->AddProgress(1);
    int thrown = 0; // taken from the scene's pool, so it lives under the pool's node
    gc::Scene& scene = gc::Engine::Inst().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        SceneExtension::Visit(scene.Root(i), [&thrown](gc::Node* n) {
            // Inactive nodes are left out, so a bomb resting in the pool does not count as thrown.
            thrown += n->ActiveInHierarchy() && n->Name() == "BaseBomb_1" && n->Get<BaseBomb>() ? 1 : 0;
        });
    EXPECT_EQ(thrown, 1);
}

TEST_F(FuncGearTest, ATimedGearFiresOnceShowsFullAndStartsAgainWhenItsTimeIsOver) {
    auto* speedGear = static_cast<FuncGear_Persistent*>(Place(203, 19));
    const float duration = speedGear->Data->Value1;
    speedGear->StartPlay();
    speedGear->Progress = 0.3f;
    // The charge would reach 1.3, but a timed gear stops at 1 and does not carry the 0.3 over.
    speedGear->AddProgress(1.0f);
    EXPECT_TRUE(speedGear->IsProgress);
    EXPECT_FLOAT_EQ(speedGear->Progress, 1);
    EXPECT_FLOAT_EQ(Clip(speedGear), 1);
    EXPECT_FLOAT_EQ(Main().SpeedMultiple, speedGear->Data->Value2);
    speedGear->AddProgress(5); // frozen while it runs
    EXPECT_FLOAT_EQ(speedGear->Progress, 1);
    // A duration of 3 s waits 185 frames.
    Frames(static_cast<int>(duration * 60) + 5);
    EXPECT_FALSE(speedGear->IsProgress);
    EXPECT_FLOAT_EQ(speedGear->Progress, 0);
    EXPECT_FLOAT_EQ(Main().SpeedMultiple, 1);
}

TEST_F(FuncGearTest, TwoSpeedGearsOfOneTemplateShareOneBuffKey) {
    auto* a = static_cast<FuncGear_Persistent*>(Place(203, 19));
    auto* b = static_cast<FuncGear_Persistent*>(Place(203, 20));
    const float duration = a->Data->Value1;
    a->StartPlay();
    b->StartPlay();
    a->AddProgress(1);
    // Puts b one second behind a. With a duration of 5 s, the later wait of 245 frames brings a to
    // 305 frames, past its 300, and b only to 245.
    Frames(60);
    b->AddProgress(1);
    EXPECT_FLOAT_EQ(Main().SpeedMultiple, a->Data->Value2); // buffed once, not twice
    Frames(static_cast<int>((duration - 1) * 60) + 5);       // a's time is over, b still runs
    EXPECT_FALSE(a->IsProgress);
    EXPECT_TRUE(b->IsProgress);
    // The key is shared, so the end of a takes the buff away even though b is still running.
    EXPECT_FLOAT_EQ(Main().SpeedMultiple, 1);
}

TEST_F(FuncGearTest, ATimedGearRemovedWhileItRunsTakesItsBuffWithIt) {
    // Sold during the assembly that follows a fight, while its time is still running.
    auto* speedGear = static_cast<FuncGear_Persistent*>(Place(203, 19));
    auto* damageUp = static_cast<FuncGear_Persistent*>(Place(203, 20));
    // Gives the gear created from 203 another function row, so one creation id serves for both a
    // speed buff and a damage buff.
    damageUp->InitFunc(Board().GetFuncData(606));
    auto* bomb = static_cast<FuncGear*>(Place(401, 18));
    for (FuncGear_Persistent* g : {speedGear, damageUp}) {
        g->StartPlay();
        g->AddProgress(1);
    }
    ASSERT_FLOAT_EQ(Main().SpeedMultiple, speedGear->Data->Value2);
    ASSERT_GT(bomb->DamageMultiple, 0);
    for (FuncGear_Persistent* g : {speedGear, damageUp}) {
        // Neither gear has run out its time here, so the buffs can only go through the removal
        // itself.
        g->ExitSeat();
        g->DestroySelf();
    }
    Frames(2);
    EXPECT_FLOAT_EQ(Main().SpeedMultiple, 1);
    // The two buffs rest at different values: the speed multiple returns to 1, the damage multiple
    // to 0.
    EXPECT_FLOAT_EQ(bomb->DamageMultiple, 0);
    EXPECT_FALSE(bomb->DamageEffect->ActiveSelf());
}

TEST_F(FuncGearTest, TheDamageUpReachesEveryFunctionGearButShowsOnlyOnWeapons) {
    auto* damageUp = static_cast<FuncGear_Persistent*>(Place(203, 19));
    damageUp->InitFunc(Board().GetFuncData(606));
    auto* bomb = static_cast<FuncGear*>(Place(401, 20));
    auto* coins = static_cast<FuncGear*>(Place(205, 18));
    damageUp->StartPlay();
    damageUp->AddProgress(1);
    // The gear that gives the buff receives it too, and so does the coin gear, which has no weapon
    // to show it on.
    for (FuncGear* g : {static_cast<FuncGear*>(damageUp), bomb, coins}) EXPECT_FLOAT_EQ(g->DamageMultiple, damageUp->Data->Value2);
    EXPECT_TRUE(bomb->DamageEffect->ActiveSelf());
    EXPECT_FALSE(coins->DamageEffect->ActiveSelf());
    EXPECT_FALSE(damageUp->DamageEffect->ActiveSelf());
    Frames(static_cast<int>(damageUp->Data->Value1 * 60) + 5);
    EXPECT_FLOAT_EQ(bomb->DamageMultiple, 0);
    EXPECT_FALSE(bomb->DamageEffect->ActiveSelf());
}

TEST_F(FuncGearTest, TheSpeedLabelShowsWhileEditingAndFlashesWithTheChange) {
    auto* drone = static_cast<FuncGear*>(Place(402, 8)); // next to the main gear
    gc::WorldText* label = drone->SpeedTmp.Get();
    EXPECT_TRUE(label->node()->ActiveSelf());
    EXPECT_EQ(label->GetColor(), (gc::Color{0, 1, 0, 1})); // up from 0
    Frames(20);
    EXPECT_EQ(label->GetColor(), (gc::Color{1, 1, 1, 1}));
    Place(101, 9);
    // The neighbour placed on seat 9 adds 0.025 to the shown speed; both sides use the same
    // formatting, so rounding cannot differ.
    EXPECT_EQ(label->GetText(), SceneExtension::ToNumString(drone->BaseSpeed() + 0.025f, 2));
    Board().StartPlay();
    EXPECT_FALSE(label->node()->ActiveSelf());
    // In play the clip shows the charge, which is still empty; back in editing the whole icon is
    // shown.
    EXPECT_FLOAT_EQ(Clip(drone), 0);
    Board().EndPlay();
    EXPECT_TRUE(label->node()->ActiveSelf());
    EXPECT_FLOAT_EQ(Clip(drone), 1);
}

TEST_F(FuncGearTest, WeaponIconsFollowTheWeaponRankWithinOneToSix) {
    auto& evolve = DataContral::EvolveSystem();
    // The picture number is the rank plus one, capped at six: 0 gives 1, 2 gives 3, and 7 gives 6
    // instead of 8.
    for (auto [rank, step] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{7, 6}}) {
        // The rank is set before the gear is created, and each pass makes a new gear to read its
        // picture.
        evolve.Weapon1.Info->Rank = rank;
        auto* bomb = static_cast<FuncGear*>(Board().CreatGear(401));
        EXPECT_EQ(bomb->ShowModel->SpritePath(), "Icon/GearFuncIcon/BOMB_lv_0" + std::to_string(step) + "_icon");
        bomb->DestroySelf();
    }
}

// A new function gear is data: a creation row and a creation range that names its function.
TEST_F(FuncGearTest, ANewCreationRangeMakesItsFunctionGear) {
    // The range runs from 404 to 404 and names function 602, so 404 makes a gear and 405 yields
    // null.
    DataContral::Config.Gears.Creations.push_back({404, 404, GearCreation::Kind::Func, 602});
    // Copied by value, so the push_back below cannot disturb it if the table's storage moves.
    GearCreatData row = *DataContral::ExcleData().GetGearCreatData(401);
    row.ID = 404;
    DataContral::ExcleData().m_GearCreatData.push_back(row);
    auto* gear = dynamic_cast<FuncGear_Creat*>(Board().CreatGear(404));
    ASSERT_TRUE(gear);
    EXPECT_EQ(gear->FuncID(), 602);
    EXPECT_EQ(Board().CreatGear(405), nullptr);
    // The function's template comes from the same data.
    BaseGear* laser = Board().CreatFuncGear(DataContral::ExcleData().GetGearCreatData(401), Board().GetFuncData(607));
    // The same creation row 401 that makes a bomb gear makes a laser with function 607: the class
    // follows the function row.
    EXPECT_TRUE(dynamic_cast<FuncGear_Laser*>(laser));
}
