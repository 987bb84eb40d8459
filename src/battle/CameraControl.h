#pragma once
// The battle camera rig: it follows its target (the car) with a position offset, a tilt and an
// orthographic size per mode (normal, workshop, fight), blends to a new mode's offset over a
// switch time, and shakes its camera on explosions. The rig's first child is MoveRoot; the
// camera sits under it, so a shake moves the camera locally while the rig follows.
//
// Children: "PlayerPoint", the camera somewhere below. Template values: "Target" (path of the
// followed node from the scene root, e.g. "Car"), "SmoothCameraFollow", "SmoothStrength",
// "PosOffsets" / "AngleOffsets" (three [x, y, z] each), "CamSize" (three sizes).
#include "core/Enums.h"
#include "core/SceneService.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"

#include <array>
#include <functional>
#include <string>

namespace gc {
class Camera;
}

class CameraControl : public SceneService<CameraControl, false> {
public:
    gc::Ref<gc::Node> PlayerPoint;
    gc::Ref<gc::Camera> Cam;
    gc::Ref<gc::Node> MoveRoot;
    FreeCameraType m_CameraType = FreeCameraType::Normal;
    gc::Ref<gc::Node> Target;
    bool m_SmoothCameraFollow = false;
    float m_SmoothCameraFollowStrength = 10;
    float Scale = 1;
    bool IsMoveing = false;
    gc::TweenHandle ChangeTweener;
    std::array<gc::Vec3, 3> m_PosOffsets{gc::Vec3{2.5f, 6.4f, -18}, gc::Vec3{0, 6.1f, -18}, gc::Vec3{2.5f, 6.4f, -18}};
    std::array<gc::Vec3, 3> m_AngleOffsets{gc::Vec3{10, 0, 0}, gc::Vec3{10, 0, 0}, gc::Vec3{10, 0, 0}};
    std::array<float, 3> CamSize{7.7f, 7.7f, 10};
    gc::Vec3 OldPosOffset, OldAngleOffset;

    void SwitchCamMode(FreeCameraType newMode, float time);
    void ShakeCam(float time, float strength);
    void ShakeCam() { ShakeCam(1, 0.25f); }
    void ShakeCamViolent() { ShakeCam(2, 0.6f); }
    void SetCamShakeState(bool state);
    void MoveTo(gc::Vec3 pos, float time, std::function<void()> cb);
    void StopFollow() { IsMoveing = true; }
    void StartFollow() { IsMoveing = false; }
    gc::Vec3 GetPlayerPosition() const;
    // Whether a 2 × 2 × 2 box around center can be seen by the camera.
    bool Check_WoldPointIsVisableInMainCamera_ByBonds(gc::Vec3 center) const;

    gc::Vec3 PosOffset() const;
    gc::Vec3 AngleOffset() const;

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void SetCameraPositionAndOrientation(bool smooth);
    std::string targetPath_;
};
