/*
 * Turns a bar toward the main camera and writes progress into its text and fill. Start takes the
 * camera once, and Update leaves the bar alone while there is none.
 */
#include "ui/widgets/FollowTip.h"

#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

// Runs in Awake and again in Start, which picks up parts added in between.
void FollowTip::FindParts() {
    if (gc::Node* s = node()->Find("Num")) Scale = s->Get<gc::Text>();
    if (gc::Node* p = node()->Find("Progress/ProgressValue")) ProgressValue = p->Get<gc::Image>();
}

void FollowTip::Awake() { FindParts(); }

void FollowTip::Start() {
    FindParts();
    if (gc::Camera* main = gc::Camera::Main()) Cam = main->node();
}

void FollowTip::Update() {
    // In the plane of the view, facing the camera is turning toward its point.
    gc::Node* cam = Cam.Get();
    if (!cam) return;
    const gc::Vec3 own = node()->Position(), at = cam->Position();
    const gc::Vec3 target{IsIgnoreX ? own.x : at.x, at.y, at.z};
    const float dx = target.x - own.x, dy = target.y - own.y;
    // With the camera at the bar's own point there is no direction to turn to, so the rotation
    // stays.
    if (std::fabs(dx) + std::fabs(dy) < 1e-6f) return;
    // atan2 measures from the x axis, while at rotation 0 the bar's upper side faces along y,
    // hence the 90 taken off. A target straight above gives 90 - 90 = 0, one straight below -180.
    node()->SetRotation(std::atan2(dy, dx) * 180.0f / 3.14159265358979f - 90.0f);
}

void FollowTip::UpdateValue(float start, float end) {
    // The casts cut fractions off: 7.9 of 10 reads "7/10" while the fill is 0.79.
    if (Scale) Scale->SetText(std::to_string(static_cast<int>(start)) + "/" + std::to_string(static_cast<int>(end)));
    if (ProgressValue && end != 0) ProgressValue->SetFillAmount(start / end);
}

void FollowTip::UpdateValue(float progress) {
    if (Scale) Scale->SetText(std::to_string(static_cast<int>(progress * 100)) + "%");
    if (ProgressValue) ProgressValue->SetFillAmount(progress);
}

void FollowTip::Load(const nlohmann::json& fields) { gc::JsonFields::Read(fields, "IsIgnoreX", IsIgnoreX); }
