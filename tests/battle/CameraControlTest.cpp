/*
 * Starts a level and checks the battle camera: following the car, blending between modes, shaking,
 * carrying the parallax layers and telling what is in view. The tests move the car or switch the
 * mode, let a counted number of frames run at sixty to the second, and then read the result.
 * Following is read from the rig's node, shaking from the local position of the camera's own node.
 */
#include "BattleWorld.h"

#include "battle/CameraControl.h"
#include "battle/ParallaxBackground.h"
#include "platform/Camera.h"
#include "platform/Tweens.h"

class CameraControlTest : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        StartLevel();
    }
    static CameraControl& Cam() { return *CameraControl::Inst; }
    static gc::Node* Layer(const char* name) {
        gc::Node* map = gc::Engine::Inst().Scenes().ActiveScene().FindRoot("Street_1");
        return map ? map->Find(name) : nullptr;
    }
};

TEST_F(CameraControlTest, EachModeHasItsOffsetAndSizeAndTheRigFollowsTheCar) {
    EXPECT_EQ(Cam().m_CameraType, FreeCameraType::WorkShop);
    const gc::Vec3 car = TheCar().node()->Position();
    // Index 1 of the offset and size tables belongs to the workshop mode, index 2 to the fight.
    const gc::Vec3 workshop = Cam().m_PosOffsets[1];
    EXPECT_NEAR(Cam().node()->Position().x, car.x + workshop.x, 1e-4f);
    EXPECT_NEAR(Cam().node()->Position().y, car.y + workshop.y, 1e-4f);
    EXPECT_FLOAT_EQ(Cam().Cam->OrthographicSize(), Cam().CamSize[1]);
    Cam().SwitchCamMode(FreeCameraType::Fight, 0);
    EXPECT_FLOAT_EQ(Cam().Cam->OrthographicSize(), Cam().CamSize[2]);
    // Blended over a time (easing out: three quarters after half of it), the size linearly.
    Cam().SwitchCamMode(FreeCameraType::WorkShop, 1);
    Frames(30);
    // Thirty frames are half of the one-second blend: the eased scale is 1 - 0.5 * 0.5 = 0.75,
    // while the size stands at the mean of its two ends.
    EXPECT_NEAR(Cam().Scale, 0.75f, 0.05f);
    EXPECT_NEAR(Cam().Cam->OrthographicSize(), (Cam().CamSize[1] + Cam().CamSize[2]) / 2, 0.1f);
    Frames(40);
    EXPECT_FLOAT_EQ(Cam().Scale, 1);
    // Once it stops following, the car drives out of view.
    Cam().StopFollow();
    const float x = Cam().node()->Position().x;
    TheCar().node()->SetPosition(car + gc::Vec3{5, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(Cam().node()->Position().x, x);
}

TEST_F(CameraControlTest, AShakeStartedDuringAnotherCompletesTheFirstAndEndsBackInPlace) {
    gc::Node* cam = Cam().Cam->node();
    Cam().ShakeCam(1, 0.25f);
    Frames(10);
    EXPECT_NE(cam->LocalPosition().x + cam->LocalPosition().y, 0);
    Cam().ShakeCamViolent();
    // The kill returns how many tweens it stopped. It can leave the camera off centre, so the
    // position is zeroed by hand before the next shake.
    EXPECT_EQ(gc::Tweens::Kill(cam), 1); // one shake runs, the first was completed
    cam->SetLocalPosition({});
    Cam().ShakeCam();
    Frames(70);
    EXPECT_FLOAT_EQ(cam->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(cam->LocalPosition().y, 0);
    Cam().SetCamShakeState(true);
    Frames(40);
    Cam().SetCamShakeState(false);
    EXPECT_EQ(cam->LocalPosition().x, 0);
    EXPECT_EQ(gc::Tweens::Kill(cam), 0);
}

TEST_F(CameraControlTest, ParallaxLayersCopyTheirShareOfTheCameraAndNeverRunOut) {
    gc::Node* sky = Layer("Sky");
    gc::Node* road = Layer("Road");
    gc::Node* far = Layer("Far");
    ASSERT_TRUE(sky && road && far);
    Cam().SwitchCamMode(FreeCameraType::Fight, 0);
    Frames(1);
    const float camX = Cam().Cam->node()->Position().x;
    const float skyOffset = sky->Position().x - camX, roadX = road->Position().x, farX = far->Position().x;
    TheCar().node()->SetPosition(TheCar().node()->Position() + gc::Vec3{3, 0, 0});
    Frames(1);
    EXPECT_NEAR(sky->Position().x - Cam().Cam->node()->Position().x, skyOffset, 1e-3f); // fixed on screen
    EXPECT_FLOAT_EQ(road->Position().x, roadX);                                         // fixed in the world
    // The far layer takes 0.85 of the camera's 3 units, 2.55, and so slips 0.45 to the left on
    // screen.
    EXPECT_NEAR(far->Position().x - farX, 3 * 0.85f, 1e-3f);
    // Far down the street the road has stepped by whole pictures and still lies under the camera.
    const float tile = road->Get<ParallaxBackground>()->textureUnitSizeX;
    ASSERT_GT(tile, 0);
    TheCar().node()->SetPosition(TheCar().node()->Position() + gc::Vec3{100, 0, 0});
    Frames(1);
    // A jump of 100 must shift the road by a whole multiple of its picture width, or the seam
    // would show. The remainder is compared as a share of one picture.
    const float steps = (road->Position().x - roadX) / tile;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_LT(std::abs(road->Position().x - Cam().Cam->node()->Position().x), tile);
}

TEST_F(CameraControlTest, OnlyBoxesInTheViewAreVisible) {
    const gc::Vec3 c = Cam().Cam->node()->Position();
    EXPECT_TRUE(Cam().Check_WoldPointIsVisableInMainCamera_ByBonds({c.x, c.y, 0}));
    EXPECT_TRUE(Cam().Check_WoldPointIsVisableInMainCamera_ByBonds({c.x + 4.5f, c.y, 0})); // half in
    EXPECT_FALSE(Cam().Check_WoldPointIsVisableInMainCamera_ByBonds({c.x + 30, c.y, 0}));
}
