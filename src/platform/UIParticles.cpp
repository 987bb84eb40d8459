#include "platform/UIParticles.h"

#include "platform/RectTransform.h"
#include "platform/Time.h"

#include <nlohmann/json.hpp>

namespace gc {

namespace {

Vec3 InRect(Vec2 offset) { return {offset.x, offset.y, 0}; }

} // namespace

void UIParticles::Play() {
    // Seeds of their own: an interface effect played by a touch (the accelerate button) must not
    // change what the game draws next.
    static std::uint32_t plays = 0;
    sim_.Play(++plays * 2654435761u, InRect);
}

void UIParticles::Start() {
    started_ = true;
    if (sim_.PlayOnAwake()) Play();
}

void UIParticles::OnEnable() {
    if (started_ && sim_.PlayOnAwake()) Play();
}

void UIParticles::Update() { sim_.Update(Time::deltaTime(), InRect); }

void UIParticles::EmitUi(RenderList& list, const RectLayout& layout) const {
    sim_.Draw(list, [&layout](Vec3 p) { return layout.toScreen.Apply({p.x, p.y}); }, GetColor());
}

void UIParticles::Load(const nlohmann::json& fields) {
    Graphic::Load(fields);
    SetRaycastTarget(false);
    sim_.Load(fields);
}

} // namespace gc
