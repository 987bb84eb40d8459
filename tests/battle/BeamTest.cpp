/*
 * Checks the two continuous weapons, the flame and the laser, by the area they cover and the
 * damage they deal. Gear puts a real gear of the wanted kind on the board at a chosen spot and
 * starts it; the tests then fill its progress or switch its beam on by hand and run frames.
 * Zombies placed just inside and outside the reach show where it ends.
 */
#include "WeaponWorld.h"

#include "battle/LaserControl.h"
#include "battle/SectorArea.h"
#include "board/FuncGear_Fire.h"
#include "board/FuncGear_Laser.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleEmitter.h"

#include <algorithm>

namespace {

class BeamTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        OpenFight();
    }
    // The creation row is the same for every gear; the function row passed in decides the kind. T
    // has to be the class that row makes: 608 goes with FuncGear_Fire and 607 with FuncGear_Laser.
    template <class T>
    T* Gear(const GearFuncData& row, gc::Vec3 at) {
        GearControl& board = *GearControl::Inst;
        auto* gear = dynamic_cast<T*>(board.CreatFuncGear(DataContral::ExcleData().GetGearCreatData(301), &row));
        gear->node()->SetPosition(at);
        gear->StartPlay();
        return gear;
    }
    // Takes the expected damage from the game's own formula, so the checks need no fixed number
    // for it.
    float Tick(float value) const { return DataContral::EvolveSystem().GetFightDamage(value, 0); }
};

} // namespace

TEST_F(BeamTest, AFlameBurnsWhatIsInItsSectorOncePerTickForItsTime) {
    struct Case {
        float duration, tick;
        int ticks;
    };
    // The tick counts are the whole ticks that fit in the duration plus one: 1 / 0.25 gives 4 + 1
    // = 5, and 0.5 / 0.2 gives 2 + 1 = 3.
    for (const Case c : {Case{1, 0.25f, 5}, Case{0.5f, 0.2f, 3}}) {
        SCOPED_TRACE(c.duration);
        const float x = TheCar().Pos().x - 10;
        BaseEnemy* ahead = Still(x + 4);
        BaseEnemy* beyond = Still(x + 9.5f); // past the flame's reach
        const float hp = ahead->HP;
        const GearFuncData row = Row(608, c.duration, 2, c.tick);
        auto* flame = Gear<FuncGear_Fire>(row, {x, 0.6f, 0});
        flame->AddProgress(1);
        EXPECT_TRUE(flame->IsProgress);
        EXPECT_TRUE(flame->Big->ActiveSelf());
        EXPECT_FLOAT_EQ(flame->ShootPoint->_radius, FuncGear_Fire::kRange);
        ASSERT_TRUE(RunUntil([flame] { return !flame->IsProgress; }, 200));
        EXPECT_EQ(flame->Ticks, c.ticks);
        EXPECT_FLOAT_EQ(hp - ahead->HP, Tick(2) * static_cast<float>(c.ticks));
        EXPECT_FLOAT_EQ(beyond->HP, beyond->FullHP());
        EXPECT_FLOAT_EQ(flame->Progress, 0);
        // The next case puts its own zombies and flame on the same spots, so this case's must be
        // gone first.
        for (gc::Node* n : {ahead->node(), beyond->node(), flame->node()}) n->Destroy();
        Frames(1);
    }
}

TEST_F(BeamTest, ASectorTakesPointsWithinItsRadiusAndHalfAngle) {
    const GearFuncData row = Row(608, 1, 1, 0.5f);
    auto* flame = Gear<FuncGear_Fire>(row, {0, 20, 0});
    SectorArea& area = *flame->ShootPoint;
    const gc::Vec3 c = area.CenterPos();
    struct Case {
        gc::Vec3 offset;
        bool inside;
    };
    // The first pair brackets the radius at 8. The next brackets the half angle: 1.2 up at 4 ahead
    // is about 17 degrees and inside, 1.6 up is about 22 and outside. The last point is near but
    // behind.
    for (const Case k : {Case{{7.9f, 0, 0}, true}, Case{{8.1f, 0, 0}, false}, Case{{4, 1.2f, 0}, true},
                         Case{{4, 1.6f, 0}, false}, Case{{-2, 0, 0}, false}}) {
        // Only a label that differs for each case, such as 79 for the first and 41.2 for the
        // third.
        SCOPED_TRACE(k.offset.x * 10 + k.offset.y);
        EXPECT_EQ(area.IsInArea(c + k.offset), k.inside);
    }
    // A box counts by its left edge.
    EXPECT_TRUE(area.IsInArea(gc::Vec2{c.x + 7.5f, c.y + 1}, gc::Vec2{1, 2}));
    EXPECT_FALSE(area.IsInArea(gc::Vec2{c.x + 8.6f, c.y}, gc::Vec2{1, 2}));
}

TEST_F(BeamTest, ALaserReachesTenUnitsOrTheGroundAndHurtsOnlyWhatLiesInIt) {
    const GearFuncData row = Row(607, 1, 2, 0.25f);
    const float x = TheCar().Pos().x - 16;
    auto* gear = Gear<FuncGear_Laser>(row, {x, 1.5f, 0});
    LaserControl& beam = *gear->Laser;
    beam.node()->SetActive(true);
    // Level: nothing within ten units; its sparks fly off all along it.
    gear->ShowModelTra->SetRotation(0);
    Frames(30);
    EXPECT_NEAR(beam.Length(), LaserControl::kLength, 1e-3f);
    float first = 1e9f, last = -1e9f;
    for (const auto& p : beam.Small_laser->Particles()) {
        first = std::min(first, p.position.x);
        last = std::max(last, p.position.x);
    }
    EXPECT_GT(last - first, LaserControl::kLength / 2);
    EXPECT_GE(first, x - 1);
    // Down into the ground in front: it stops there and a zombie beyond is not hit; the sparks
    // made since are streaked along it.
    gear->ShowModelTra->SetRotation(-30);
    Frames(7);
    ASSERT_FALSE(beam.Small_laser->Particles().empty());
    EXPECT_NEAR(beam.Small_laser->Particles().back().rotation, beam.node()->Rotation(), 0.01f);
    // Height over the ground divided by the sine of 30 degrees: 1.76 / 0.5 = 3.52. Along the
    // ground that is about 3.05, so of the two zombies below the one at 2.2 lies in the beam and
    // the one at 5 does not.
    const float toGround = (1.5f - (-0.26f)) / 0.5f;
    EXPECT_NEAR(beam.Length(), toGround, 0.1f);
    BaseEnemy* before = Still(x + 2.2f);
    BaseEnemy* beyond = Still(x + 5);
    std::vector<gc::Collider2D*> targets;
    beam.Attack(Const::EnemyLayer, 9);
    EXPECT_FLOAT_EQ(before->FullHP() - before->HP, 9);
    EXPECT_FLOAT_EQ(beyond->HP, beyond->FullHP());
    // Up into the empty sky it finds nothing and hurts nothing.
    gear->ShowModelTra->SetRotation(60);
    Frames(1);
    EXPECT_FALSE(beam.CanFindTargets(Const::EnemyLayer, targets));
    beam.Attack(Const::EnemyLayer, 9);
    // Still the 9 of the first attack; a hit by the second would make it 18.
    EXPECT_FLOAT_EQ(before->FullHP() - before->HP, 9);
}

// The second Hide comes while the first is still narrowing the beam. The width has to return to
// its initial value and not to the narrowed one it had at that moment, or the beam would be
// thinner the next time it shows.
TEST_F(BeamTest, HidingTheLaserTwiceEndsHiddenWithItsWidthRestored) {
    const GearFuncData row = Row(607, 1, 2, 0.25f);
    auto* gear = Gear<FuncGear_Laser>(row, TheCar().Pos() + gc::Vec3{0, 3, 0});
    LaserControl& beam = *gear->Laser;
    beam.node()->SetActive(true);
    Frames(2);
    beam.Hide();
    Frames(10);
    EXPECT_LT(beam.BackGround->Width().x, beam.InitBackGroundW);
    beam.Hide();
    Frames(20);
    EXPECT_TRUE(beam.node()->ActiveSelf()); // the hide started again
    Frames(20);
    EXPECT_FALSE(beam.node()->ActiveSelf());
    EXPECT_FLOAT_EQ(beam.BackGround->Width().x, beam.InitBackGroundW);
}
