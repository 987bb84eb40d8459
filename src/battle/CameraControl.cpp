/*
 * Keeps the camera node at the target's position plus an offset, and tilts the camera by an angle,
 * both taken from tables indexed by the camera mode. LateUpdate follows each frame unless
 * IsMoveing is set, then moves the backgrounds. A mode switch stores the present offsets as the
 * old ones and runs Scale from 0 to 1 to blend into the new ones. Shakes move the camera's own
 * node, while following writes to this component's node.
 */
#include "battle/CameraControl.h"

#include "battle/ParallaxBackground.h"
#include "platform/Camera.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

gc::Vec3 Lerp(gc::Vec3 a, gc::Vec3 b, float t) { return a + (b - a) * t; }

template <class T, std::size_t N>
void ReadTable(const nlohmann::json& fields, const char* key, std::array<T, N>& out) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array()) return;
    // A shorter array leaves the remaining entries as they were, and surplus elements are ignored.
    // Each element is wrapped under a key so that the field reader can convert it.
    for (std::size_t i = 0; i < N && i < it->size(); ++i) {
        const nlohmann::json one{{"v", (*it)[i]}};
        gc::JsonFields::Read(one, "v", out[i]);
    }
}

} // namespace

void CameraControl::Load(const nlohmann::json& fields) {
    SceneService::Load(fields);
    gc::JsonFields::Read(fields, "Target", targetPath_);
    gc::JsonFields::Read(fields, "SmoothCameraFollow", m_SmoothCameraFollow);
    gc::JsonFields::Read(fields, "SmoothStrength", m_SmoothCameraFollowStrength);
    ReadTable(fields, "PosOffsets", m_PosOffsets);
    ReadTable(fields, "AngleOffsets", m_AngleOffsets);
    ReadTable(fields, "CamSize", CamSize);
}

void CameraControl::Awake() {
    SceneService::Awake();
    Cam = node()->GetInChildren<gc::Camera>(true);
    MoveRoot = node()->Child(0);
    IsMoveing = false;
    PlayerPoint = node()->Find("PlayerPoint");
}

void CameraControl::Start() {
    if (!targetPath_.empty())
        if (gc::Scene* scene = node()->GetScene()) Target = scene->Find(targetPath_);
    OldPosOffset = PosOffset();
    OldAngleOffset = AngleOffset();
    SetCameraPositionAndOrientation(false);
    if (gc::Node* point = PlayerPoint.Get(); point && Target) point->SetPosition(Target->Position());
}

gc::Vec3 CameraControl::PosOffset() const {
    // Scale 0 gives the old offset and 1 the mode's own: from x 2 to x 6, a Scale of 0.25 gives 3.
    return Lerp(OldPosOffset, m_PosOffsets[static_cast<std::size_t>(m_CameraType)], std::clamp(Scale, 0.0f, 1.0f));
}

gc::Vec3 CameraControl::AngleOffset() const {
    return Lerp(OldAngleOffset, m_AngleOffsets[static_cast<std::size_t>(m_CameraType)], std::clamp(Scale, 0.0f, 1.0f));
}

gc::Vec3 CameraControl::GetPlayerPosition() const { return Target ? Target->Position() : gc::Vec3{}; }

void CameraControl::SetCameraPositionAndOrientation(bool smooth) {
    const gc::Vec3 desired = GetPlayerPosition() + PosOffset();
    if (smooth) {
        // The share of the gap closed this frame: 0.02 s at strength 5 closes a tenth. The clamp
        // keeps a long frame from overshooting the target.
        const float t = std::clamp(gc::Time::deltaTime() * m_SmoothCameraFollowStrength, 0.0f, 1.0f);
        node()->SetPosition(Lerp(node()->Position(), desired, t));
    } else {
        node()->SetPosition(desired);
    }
    if (auto* cam = Cam.Get()) cam->SetTilt(AngleOffset());
}

void CameraControl::LateUpdate() {
    if (!IsMoveing) SetCameraPositionAndOrientation(m_SmoothCameraFollow);
    // Runs after the camera has been placed, so the backgrounds follow this frame's position, and
    // also while following is paused.
    ParallaxBackground::FollowAll();
}

void CameraControl::SwitchCamMode(FreeCameraType newMode, float time) {
    // Measured from where the camera really is, so a switch in the middle of a blend or a lagging
    // follow starts without a jump.
    OldPosOffset = node()->Position() - GetPlayerPosition();
    OldAngleOffset = Cam ? Cam->Tilt() : gc::Vec3{};
    m_CameraType = newMode;
    // The running blend must stop first, or it would go on writing Scale during the new one.
    ChangeTweener.Kill();
    const float size = CamSize[static_cast<std::size_t>(newMode)];
    if (time <= 0) {
        Scale = 1;
        if (auto* cam = Cam.Get()) cam->SetOrthographicSize(size);
        if (!IsMoveing) SetCameraPositionAndOrientation(false);
        return;
    }
    Scale = 0;
    ChangeTweener = gc::Tweens::To([this] { return Scale; }, [this](float v) { Scale = v; }, 1, time).SetTarget(this);
    if (auto* cam = Cam.Get())
        gc::Tweens::To([cam] { return cam->OrthographicSize(); }, [cam](float v) { cam->SetOrthographicSize(v); }, size,
                       time)
            .SetEase(gc::Ease::Linear)
            .SetTarget(cam);
}

void CameraControl::ShakeCam(float time, float strength) {
    gc::Camera* cam = Cam.Get();
    if (!cam) return;
    // Finishing the node's running tweens first keeps quick successive shakes from adding up their
    // displacements.
    gc::Tweens::Complete(cam->node());
    gc::Tweens::ShakePosition(cam->node(), time, strength, 10, 90, true).SetEase(gc::Ease::Linear);
}

void CameraControl::SetCamShakeState(bool state) {
    gc::Camera* cam = Cam.Get();
    if (!cam) return;
    gc::Tweens::Kill(cam->node());
    // Killing a shake leaves the node wherever it was, so it is put back to its local origin
    // before an endless shake starts or the camera rests.
    cam->node()->SetLocalPosition({});
    if (state)
        gc::Tweens::ShakePosition(cam->node(), 0.3f, 0.2f, 50, 90, true).SetLoops(-1, gc::LoopType::Incremental);
}

void CameraControl::MoveTo(gc::Vec3 pos, float time, std::function<void()> cb) {
    // The goal uses the mode's full table offset, whatever Scale is. LateUpdate writes this node's
    // position too unless IsMoveing is true during the move.
    gc::Tweens::Move(node(), pos + m_PosOffsets[static_cast<std::size_t>(m_CameraType)], time).OnComplete(std::move(cb));
}

bool CameraControl::Check_WoldPointIsVisableInMainCamera_ByBonds(gc::Vec3 center) const {
    const gc::Camera* cam = Cam.Get();
    // Without a camera nothing counts as visible.
    return cam && cam->IsBoxVisible(center, {2, 2, 2});
}
