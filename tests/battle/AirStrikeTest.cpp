/*
 * Stages air attacks on zombies that stand still and checks who is hurt, by how much and where the
 * attack ends. The fixture opens the fight, then each test launches a fireball, a bomb or a bomber
 * and runs frames until its node turns inactive, which is how a finished one shows. Hit points
 * lost are compared exactly, so a second hit would fail the test.
 */
#include "WeaponWorld.h"

#include "battle/Bomber.h"
#include "battle/Bullet_Bomber.h"
#include "battle/Bullet_FireBall.h"
#include "fx/Pool_OBJ.h"
#include "platform/ObjectPool.h"
#include "platform/RigidBody2D.h"

namespace {

class AirStrikeTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        OpenFight();
    }
    float Behind() const { return TheCar().Pos().x - 14; }
};

} // namespace

TEST_F(AirStrikeTest, AFireBallBurnsEachZombieOnItsWayOnceAndBlastsOnTheGround) {
    const float x = Behind();
    std::vector<BaseEnemy*> path = {Still(x), Still(x + 1.5f), Still(x + 3)};
    BaseEnemy* beyond = Still(x + 11.8f); // past the impact, within the blast
    std::vector<float> hp;
    for (BaseEnemy* z : path) hp.push_back(z->HP);
    // The two amounts are told apart by the checks: 7 for being passed through, 100 for the blast.
    Bullet_FireBall* ball = Bullet_FireBall::Fire({x - 1.5f, 1.2f, 0}, {x + 12, -0.26f, 0}, 7, 100);
    ASSERT_TRUE(ball);
    gc::Ref<gc::Node> n = ball->node();
    gc::Vec3 last;
    // The position is taken only while the node is active, so last holds the final spot before it
    // was switched off.
    ASSERT_TRUE(RunUntil([&] {
        if (n->ActiveSelf()) last = n->Position();
        return !n->ActiveSelf();
    }, 180));
    EXPECT_LT(last.y, 0.5f); // it ended on the ground
    // The impact is more than a blast radius past the last zombie on the way, so their 7 cannot
    // include the blast.
    EXPECT_GT(last.x, x + 3 + Bullet_FireBall::kBlastRadius);
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_FLOAT_EQ(hp[i] - path[i]->HP, 7) << i;
    EXPECT_FLOAT_EQ(beyond->FullHP() - beyond->HP, 100);
}

TEST_F(AirStrikeTest, ABomberBombFallsThroughAZombieAndExplodesOnTheGround) {
    const float x = Behind();
    BaseEnemy* zombie = Still(x);
    gc::Node* n = Pool_OBJ::GetResources("Bullet_Bomber", 1.0f);
    n->SetPosition({x, 4, 0});
    auto* bomb = n->Get<Bullet_Bomber>();
    bomb->Reset();
    bomb->SetDamage(25);
    bomb->SetSkill(false);
    gc::Vec3 last;
    ASSERT_TRUE(RunUntil([&] {
        if (n->ActiveSelf()) last = n->Position();
        return !n->ActiveSelf();
    }, 240));
    EXPECT_LT(last.y, 0.2f);
    EXPECT_FLOAT_EQ(zombie->FullHP() - zombie->HP, 25); // the blast only, not the fall through it
}

TEST_F(AirStrikeTest, ABomberFliesOverTheCarDropsItsBombsAndGoesBackToThePool) {
    gc::Node* n = Pool_OBJ::GetResources("Bomber", TheCar().node());
    ASSERT_TRUE(n);
    auto* bomber = n->Get<Bomber>();
    bomber->Show(10);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, bomber->From);
    ASSERT_TRUE(RunUntil([n] { return !n->ActiveSelf(); }, 400));
    EXPECT_EQ(bomber->Dropped, static_cast<int>(bomber->Drops.size()));
    EXPECT_EQ(n->Parent(), Pool_OBJ::Tra.Get());
}
