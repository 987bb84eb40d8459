#include "TestWorld.h"

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/View.h"

#include <cmath>

namespace {

class CameraTest : public TestWorld {};

void ExpectNear(gc::Vec3 a, gc::Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
    gc::Node* n = gc::Node::Create("Main Camera");
    n->SetPosition({2.5f, 6.4f, -18});
    auto* cam = n->Add<gc::Camera>();
    cam->SetOrthographicSize(7.7f);
    const gc::Vec3 tilts[] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {-20, 0, 30}};
    const gc::Vec3 points[] = {{0, 0, 0}, {2.5f, 6.4f, 0}, {-3, 1.5f, 0}, {4, -2, 3}};
    for (gc::Vec3 tilt : tilts) {
        cam->SetTilt(tilt);
        for (gc::Vec3 p : points) {
            const std::string what = "tilt " + std::to_string(tilt.x) + "," + std::to_string(tilt.y) + " point " +
                                     std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
            const gc::Vec3 s = cam->WorldToScreen(p);
            ExpectNear(cam->ScreenToWorld(s), p, what);
            if (p.z == 0) ExpectNear(cam->ScreenToWorldOnPlane({s.x, s.y}, 0), p, what + " on the plane");
        }
    }
}

TEST_F(CameraTest, SizeAndTiltPlaceTheWorldOnTheScreen) {
    gc::Node* n = gc::Node::Create("Main Camera");
    n->SetPosition({2.5f, 6.4f, -18});
    auto* cam = n->Add<gc::Camera>();
    cam->SetOrthographicSize(7.7f);
    // Untilted: the camera's point is the screen centre; size is half the view height.
    const gc::Vec3 centre = cam->WorldToScreen({2.5f, 6.4f, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 1170, 1e-3);
    EXPECT_NEAR(cam->WorldToScreen({2.5f, 6.4f + 7.7f, 0}).y, 0, 1e-2);
    // Looking down by 10° from 18 units away, the screen centre meets the ground plane
    // 18 · tan 10° ≈ 3.1738 units below the camera.
    cam->SetTilt({10, 0, 0});
    const gc::Vec3 ground = cam->ScreenToWorldOnPlane({540, 1170}, 0);
    EXPECT_NEAR(ground.y, 6.4f - 3.1738f, 1e-3);
    // The main camera maps the world for drawing and for the driver.
    const gc::Vec2 viaView = gc::View::WorldToReference({1, 2, 0});
    const gc::Vec3 viaCam = cam->WorldToScreen({1, 2, 0});
    EXPECT_NEAR(viaView.x, viaCam.x, 1e-4);
    EXPECT_NEAR(viaView.y, viaCam.y, 1e-4);
    n->Destroy();
    Frames(1);
    EXPECT_EQ(gc::View::WorldToReference({1, 2, 0}), gc::View::DefaultMap({1, 2, 0}));
}

} // namespace
