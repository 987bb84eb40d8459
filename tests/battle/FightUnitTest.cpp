/*
 * Exercises the fight units of a running battle: damage, critical hits, labels and bars, death,
 * walking, freezing, and the blows that reach the car. The fixture starts a fight against a
 * building whose zombies have 100 HP, and the tests spawn zombies directly from the house.
 * Critical hits are forced on or off through the shared attribute table, so the expected HP is
 * exact. Some tests call the update methods by hand to check a single step without letting physics
 * move the unit in between.
 */
#include "BattleWorld.h"

#include "battle/Bullet_Enemy.h"
#include "battle/CloseAttackEnemy.h"
#include "battle/DamageControl.h"
#include "battle/SpecialEnemy.h"
#include "battle/WeaponHit.h"
#include "platform/BoxCollider2D.h"
#include "fx/Pool_OBJ.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "progression/PlayerModel.h"
#include "ui/widgets/ProgressUI.h"

#include <cmath>

class FightUnitTest : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        UseAreas({Area(500, 20, 100)});
        StartLevel();
        StartFight();
    }
    // A probability of 0 rules critical hits out and 1 makes each hit critical. The attack value
    // is the extra share: 0.5 turns a hit of 10 into 15. The values go into the shared attribute
    // table, so they hold for units that already exist as well.
    static void SetCrit(float probability, float attack) {
        auto& values = DataContral::EvolveSystem().AttributeValues;
        values[AttributeType::CritProbability_Scale] = probability;
        values[AttributeType::CritAttack_Scale] = attack;
    }
    // The labels on show, by text.
    static std::vector<std::pair<std::string, gc::Color>> Labels() {
        std::vector<std::pair<std::string, gc::Color>> out;
        gc::Node* pool = Pool_OBJ::Tra.Get();
        for (std::size_t i = 0; pool && i < pool->ChildCount(); ++i) {
            gc::Node* tip = pool->Child(i);
            // Labels that have finished stay under the pool's node, inactive, until they are used
            // again; only active ones are on show.
            if (tip->Name() != "UITip" || !tip->ActiveSelf()) continue;
            auto* text = tip->Find("Tip/Text")->Get<gc::WorldText>();
            out.emplace_back(text->GetText(), text->GetColor());
        }
        return out;
    }
    static float Fade(const BaseEnemy& e) { return e.damageControl->Renderers.at(0)->Fade(); }
};

TEST_F(FightUnitTest, ThreeQuickHitsAllCountButFlashOnceAndShowOneNumber) {
    SetCrit(0, 0);
    BaseEnemy* zombie = House().CreatEnemy();
    ASSERT_TRUE(zombie);
    zombie->Damage(10);
    Frames(6);
    EXPECT_GT(Fade(*zombie), 0);
    zombie->Damage(10);
    Frames(6);
    zombie->Damage(10);
    EXPECT_FLOAT_EQ(zombie->HP, 70);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    // The label gives the first hit alone, not the sum of 30, although all three hits were taken
    // from the HP.
    EXPECT_EQ(labels[0].first, "10");
    EXPECT_EQ(labels[0].second, (gc::Color{1, 1, 1, 1}));
    // The flash lasts 0.4 s and the next may start 0.5 s after the first.
    Frames(20);
    // The frames add up to 6 + 6 + 20 = 32, or 0.53 s after the first hit, when the flash is over.
    // Ten more make 0.7 s, past the 0.5 s that must lie between two flashes.
    EXPECT_FLOAT_EQ(Fade(*zombie), 0);
    Frames(10);
    zombie->Damage(10);
    Frames(3);
    EXPECT_GT(Fade(*zombie), 0);
    EXPECT_EQ(Labels().size(), 1u); // the first label has gone, the new one shows
}

TEST_F(FightUnitTest, ACriticalHitTakesMoreButShowsTheIncomingNumberInRed) {
    SetCrit(1, 0.5f);
    BaseEnemy* zombie = House().CreatEnemy();
    zombie->Damage(10);
    // The hit takes 10 * (1 + 0.5) = 15 from the HP, while the label keeps the incoming 10.
    EXPECT_FLOAT_EQ(zombie->HP, 85);
    auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].first, "10");
    EXPECT_EQ(labels[0].second, (gc::Color{1, 0, 0, 1}));
    // The bonus stays set but the chance is zero, so this hit must take the plain 10.
    SetCrit(0, 0.5f);
    BaseEnemy* other = House().CreatEnemy();
    other->Damage(10);
    EXPECT_FLOAT_EQ(other->HP, 90);
}

TEST_F(FightUnitTest, AHitForNothingNeverKillsAndTheBarHidesAgainWhenFull) {
    BaseEnemy* zombie = House().CreatEnemy();
    ProgressUI* bar = zombie->HpProgress.Get();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->node()->ActiveSelf());
    SetCrit(0, 0);
    zombie->Damage(40);
    EXPECT_TRUE(bar->node()->ActiveSelf());
    // 40 of 100 HP are gone, so the bar is filled to 0.6.
    EXPECT_FLOAT_EQ(bar->ProgressValueSld->Get<gc::SpriteRenderer>()->FillAmount(), 0.6f);
    zombie->AdjustHP(1000);
    // Healing stops at the full HP: 60 + 1000 gives 100, and a full bar is hidden.
    EXPECT_FLOAT_EQ(zombie->HP, 100);
    EXPECT_FALSE(bar->node()->ActiveSelf());
    zombie->Damage(0);
    zombie->Damage(-5);
    EXPECT_FALSE(zombie->IsDeath);
    EXPECT_FLOAT_EQ(zombie->HP, 100);
}

TEST_F(FightUnitTest, AZombieDiesOnceAndLeavesItsHouse) {
    SetCrit(0, 0);
    BaseEnemy* zombie = House().CreatEnemy();
    const int before = House().AllNum;
    zombie->Damage(500);
    // No frame runs between the two hits, so the second one meets a zombie that is already dead;
    // it must not take a second one off AllNum.
    zombie->Damage(500);
    EXPECT_TRUE(zombie->IsDeath);
    for (const auto& e : House().EnemyList) EXPECT_NE(e.Get(), zombie);
    EXPECT_EQ(House().AllNum, before - 1);
}

// The level's count takes what zombies and houses lose to the player's weapons, by function, and
// a kill only for a zombie finished; a hit on the car is no damage dealt.
TEST_F(FightUnitTest, WeaponHitsCountZombiesAndHousesButNotTheCar) {
    SetCrit(0, 0);
    BaseEnemy* zombie = House().CreatEnemy();
    // The counts are compared as differences from these readings, so whatever was counted earlier
    // does not matter.
    const float dealt = WeaponHit::DamageDealt(), byBomb = WeaponHit::DamageBy(301);
    const int kills = WeaponHit::Kills();
    // A hit on the car still returns true, because it landed; it is merely left out of the count.
    EXPECT_TRUE(WeaponHit::Hurt(&TheCar(), 5, 301));
    EXPECT_FLOAT_EQ(WeaponHit::DamageDealt(), dealt);
    EXPECT_TRUE(WeaponHit::Hurt(&House(), 7, 301));
    EXPECT_EQ(WeaponHit::Kills(), kills);
    EXPECT_TRUE(WeaponHit::Hurt(zombie, 1000, 301)); // 100 HP taken, not 1000
    // 7 from the house and the 100 HP the zombie had left make 107; the other 900 of the last hit
    // are not counted.
    EXPECT_FLOAT_EQ(WeaponHit::DamageDealt() - dealt, 107);
    EXPECT_FLOAT_EQ(WeaponHit::DamageBy(301) - byBomb, 107);
    EXPECT_EQ(WeaponHit::Kills(), kills + 1);
    // A null target is no hit and returns false.
    EXPECT_FALSE(WeaponHit::Hurt(static_cast<BaseFightUnit*>(nullptr), 1, 301));
}

// A zombie pressed through the road would fall for ever and its area could never end.
TEST_F(FightUnitTest, AZombieThatFellThroughTheRoadDiesAndLeavesItsHouse) {
    auto* walker = dynamic_cast<GroundEnemy*>(House().CreatEnemy());
    ASSERT_TRUE(walker);
    const int before = House().AllNum;
    // One unit above and one below the limit bracket it. The step is called by hand so that
    // neither falling nor the road changes the height first.
    walker->node()->SetPosition({40, GroundEnemy::kLostDepth + 1, 0});
    walker->OnFixedUpdate();
    EXPECT_FALSE(walker->IsDeath) << "below the road but not yet lost";
    walker->node()->SetPosition({40, GroundEnemy::kLostDepth - 1, 0});
    walker->OnFixedUpdate();
    EXPECT_TRUE(walker->IsDeath);
    EXPECT_EQ(House().AllNum, before - 1);
}

// A walker keeps its world place between its reads while nothing above it moves: a move of the
// node that holds it is seen at once.
TEST_F(FightUnitTest, AWalkerIsLostWhenWhatHoldsItSinksThroughTheRoad) {
    auto* walker = dynamic_cast<GroundEnemy*>(House().CreatEnemy());
    ASSERT_TRUE(walker);
    walker->node()->SetPosition({40, GroundEnemy::kLostDepth + 1, 0});
    walker->OnFixedUpdate();
    walker->OnUpdate();
    ASSERT_FALSE(walker->IsDeath);
    gc::Node* holder = walker->node()->Parent();
    ASSERT_TRUE(holder);
    // The walker's own local position stays as it was. Its holder sinks by 2, which takes the
    // walker from one above the limit to one below it, so a world position remembered from the
    // last update would miss the fall.
    holder->SetLocalPosition(holder->LocalPosition() + gc::Vec3{0, -2, 0});
    walker->OnFixedUpdate();
    EXPECT_TRUE(walker->IsDeath);
}

TEST_F(FightUnitTest, ABlockedWalkerWithTwoZombiesInFrontJumpsTwoPointFourHigh) {
    auto* walker = dynamic_cast<CloseAttackEnemy*>(House().CreatEnemy());
    ASSERT_TRUE(walker);
    const gc::Vec3 p{40, -0.26f, 0};
    walker->node()->SetPosition(p);
    // Read after the walker has been placed, because the forward collider moves along with it.
    const gc::Vec3 forward = walker->ForwardCollider->node()->Position();
    for (int i = 0; i < 2; ++i) {
        BaseEnemy* blocker = House().CreatEnemy();
        // The two blockers stand 0.4 apart in height, one level with the forward collider and one
        // below it, so that both are found in front.
        blocker->node()->SetPosition({forward.x, forward.y - 0.4f + 0.4f * static_cast<float>(i), 0});
    }
    walker->rigidbody->SetVelocity({0, 0});
    EXPECT_EQ(walker->ChackForward(), 2);
    walker->OnFreeUpdate();
    EXPECT_TRUE(walker->IsJump);
    // The speed that reaches a height h is the root of 2 * g * h: for 2.4 that is the root of
    // 47.09, about 6.86, and 0.5 is added, giving about 7.36.
    EXPECT_FLOAT_EQ(walker->rigidbody->Velocity().y, std::sqrt(2 * 2.4f * 9.81f) + 0.5f);
    EXPECT_FLOAT_EQ(walker->rigidbody->Velocity().x, -1);
}

TEST_F(FightUnitTest, AFrozenWalkerLosesHalfItsSpeedEveryStepUntilTheFreezeEnds) {
    auto* walker = dynamic_cast<GroundEnemy*>(House().CreatEnemy());
    walker->node()->SetPosition({40, -0.26f, 0});
    Frames(10);
    walker->Frost(0.5f, 1);
    EXPECT_TRUE(walker->Speed < 1);
    walker->rigidbody->SetVelocity({-1, 0});
    walker->OnFixedUpdate();
    // The factor is applied to the current velocity at each step, so it compounds: -1 becomes -0.5
    // and then -0.25.
    EXPECT_FLOAT_EQ(walker->rigidbody->Velocity().x, -0.5f);
    walker->OnFixedUpdate();
    EXPECT_FLOAT_EQ(walker->rigidbody->Velocity().x, -0.25f);
    // The freeze lasts 1 s, or 60 frames; five more leave room for the speed and the colour to be
    // restored.
    Frames(65);
    EXPECT_FLOAT_EQ(walker->Speed, 1);
    EXPECT_EQ(walker->SpriteRenderers.at(0)->GetColor(), (gc::Color{1, 1, 1, 1}));
}

TEST_F(FightUnitTest, ASpecialZombieShowsThePreCriticalNumberPaysItsRewardAndLingers) {
    SetCrit(1, 1);
    AreaConfigData row;
    row.BuildName = "House_1";
    row.HP = 500;
    row.CreatTime = {3, 1, 0.5f};
    row.Skin_4 = {5001};
    row.Attribute_4 = {50, 200};
    row.Reward_4 = 12;
    row.SpecialNum = 1;
    row.SpecialCreatTime = 20;
    // Replaces the area of the running fight with this row. The second value of Attribute_4 is the
    // zombie's HP, 200, and the first its attack.
    House().Init(AreaData(row));
    BaseEnemy* special = House().CreatSpecialEnemy();
    ASSERT_TRUE(dynamic_cast<SpecialEnemy*>(special));
    const int coins = FightCoins();
    special->Damage(60);
    // With a bonus of 1 a hit of 60 takes 120, which leaves 80 of 200; the second hit therefore
    // kills.
    EXPECT_FLOAT_EQ(special->HP, 80);
    EXPECT_EQ(Labels().at(0).first, "60");
    special->Damage(60);
    EXPECT_TRUE(special->IsDeath);
    Frames(60); // the coin flies to the counter
    EXPECT_EQ(FightCoins(), coins + 12);
    EXPECT_TRUE(special->node());
    // The reference empties when the zombie is destroyed, which a raw pointer could not show.
    EXPECT_TRUE(RunUntil([ref = gc::Ref<BaseEnemy>(special)] { return !ref; }, 700));
}

TEST_F(FightUnitTest, ZombieShotsAndBlowsReachTheCar) {
    const float full = TheCar().HP;
    const gc::Vec3 car = TheCar().node()->Position();
    Bullet_Enemy* spit = Bullet_Enemy::Fire("Bullet_Enemy_Spikes", car + gc::Vec3{4, 1.5f, 0}, {-1, 0}, 10, 25);
    ASSERT_TRUE(spit);
    ASSERT_TRUE(RunUntil([&] { return TheCar().HP < full; }, 60));
    // The shot's last argument, 25, is its damage.
    EXPECT_FLOAT_EQ(TheCar().HP, full - 25);
    EXPECT_FALSE(spit->node()->ActiveSelf()); // back in the pool
    // The special zombie's blow finds the car's target box on the player layer.
    AreaConfigData row;
    row.BuildName = "House_1";
    row.HP = 500;
    row.CreatTime = {3, 1, 0.5f};
    row.Skin_4 = {5001};
    row.Attribute_4 = {40, 200};
    row.SpecialNum = 1;
    row.SpecialCreatTime = 20;
    House().Init(AreaData(row));
    BaseEnemy* special = House().CreatSpecialEnemy();
    special->node()->SetPosition(car + gc::Vec3{2.8f, 0, 0});
    Frames(1);
    special->Attack();
    // The first value of Attribute_4, 40, is the blow's damage and comes on top of the 25 from the
    // shot.
    EXPECT_FLOAT_EQ(TheCar().HP, full - 25 - 40);
}
