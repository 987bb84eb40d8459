/*
 * Draws a coloured cover over a rectangle with a round hole in it, an optional soft edge and an
 * optional ring. Radius and centre come from Load or from the material-style setters, and EmitUi
 * reads them each time it draws. It splits the picture into concentric bands, which EmitBand cuts
 * into four-cornered pieces clipped to the rectangle.
 */
#include "platform/FocusCover.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/RenderList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>

namespace gc {

namespace {

// Rays around the hole: enough that the edge reads round at phone size. The rectangle's corners
// are added to them, so every piece between two rays ends on one edge of the rectangle.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRays = 72;
constexpr float kFar = std::numeric_limits<float>::max();

} // namespace

void FocusCover::WarnUnknown(const std::string& property) const {
    // One flag serves every name, in getters and setters alike, so after the first warning other
    // unknown names pass silently.
    if (warned_) return;
    warned_ = true;
    Log::Warning("focus cover has no material value \"" + property + "\" (only _Silder and _Center)");
}

void FocusCover::SetFloat(const std::string& property, float value) {
    if (property == "_Silder")
        radius_ = std::max(0.0f, value);
    else
        WarnUnknown(property);
}

float FocusCover::GetFloat(const std::string& property) const {
    if (property == "_Silder") return radius_;
    WarnUnknown(property);
    return 0;
}

void FocusCover::SetVector(const std::string& property, Vec2 value) {
    if (property == "_Center")
        center_ = value;
    else
        WarnUnknown(property);
}

Vec2 FocusCover::GetVector(const std::string& property) const {
    if (property == "_Center") return center_;
    WarnUnknown(property);
    return {};
}

void FocusCover::Load(const nlohmann::json& fields) {
    Graphic::Load(fields);
    JsonFields::Read(fields, "radius", radius_);
    JsonFields::Read(fields, "center", center_);
    JsonFields::Read(fields, "feather", feather_);
    JsonFields::Read(fields, "ringColor", ringColor_);
    JsonFields::Read(fields, "ringWidth", ringWidth_);
    // Loaded values bypass SetFloat, so the limits are applied again here.
    radius_ = std::max(0.0f, radius_);
    feather_ = std::max(0.0f, feather_);
    ringWidth_ = std::max(0.0f, ringWidth_);
}

void FocusCover::EmitUi(RenderList& list, const RectLayout& layout) const {
    // Besides having nothing to draw, an empty rectangle with a negative size would break
    // std::clamp below, which needs lo <= hi.
    if (layout.rectSize.x <= 0 || layout.rectSize.y <= 0) return;
    const Vec2 lo = layout.rectMin, hi = layout.rectMin + layout.rectSize;
    // A centre outside the rectangle (a target scrolled away) is held at its edge.
    const Vec2 mid = layout.rectMin + layout.rectSize * 0.5f;
    // center_ is an offset from the rectangle's middle, so {0, 0} puts the hole in the middle.
    const Vec2 c{std::clamp(mid.x + center_.x, lo.x, hi.x), std::clamp(mid.y + center_.y, lo.y, hi.y)};
    const Color base = GetColor();
    if (base.a > 0) {
        constexpr int kSteps = 3;
        // The soft edge is three bands of rising opacity. With radius 100 and feather 30 they
        // start at 100, 110 and 120 with 1/4, 2/4 and 3/4 of the base alpha; the full colour
        // begins at 130.
        for (int k = 0; k < kSteps && feather_ > 0; ++k) {
            const float r0 = radius_ + feather_ * static_cast<float>(k) / kSteps;
            const float r1 = radius_ + feather_ * static_cast<float>(k + 1) / kSteps;
            EmitBand(list, layout, c, r0, r1, {base.r, base.g, base.b, base.a * static_cast<float>(k + 1) / (kSteps + 1)});
        }
        // kFar has no outer limit of its own: EmitBand cuts it back to the rectangle's edge.
        EmitBand(list, layout, c, radius_ + feather_, kFar, base);
    }
    // The ring straddles the hole's edge: radius 100 and width 8 cover 96 to 104. It does not
    // depend on the cover's alpha.
    if (ringWidth_ > 0 && ringColor_.a > 0)
        EmitBand(list, layout, c, std::max(0.0f, radius_ - ringWidth_ / 2), radius_ + ringWidth_ / 2, ringColor_);
}

void FocusCover::EmitBand(RenderList& list, const RectLayout& layout, Vec2 c, float r0, float r1, Color color) const {
    const Vec2 lo = layout.rectMin, hi = layout.rectMin + layout.rectSize;
    // The ray angles: even steps plus the corners' directions, in order.
    std::array<float, kRays + 4> angles{};
    for (int i = 0; i < kRays; ++i) angles[static_cast<std::size_t>(i)] = 2 * kPi * static_cast<float>(i) / kRays;
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) {
        float a = std::atan2(corners[i].y - c.y, corners[i].x - c.x);
        // atan2 gives -pi to pi, while the even rays run from 0 to 2 pi; both must share one range
        // for the sort to put them in order around the centre.
        if (a < 0) a += 2 * kPi;
        angles[static_cast<std::size_t>(kRays + i)] = a;
    }
    std::sort(angles.begin(), angles.end());
    // How far a ray from the centre runs inside the rectangle.
    const auto reach = [&](Vec2 d) {
        // The nearest edge ahead wins. With 30 to the right edge and 80 to the edge in +y,
        // direction (0.6, 0.8) gives min(50, 100) = 50. Near-zero components are skipped to avoid
        // dividing by them.
        float t = kFar;
        if (d.x > 1e-6f) t = std::min(t, (hi.x - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (lo.x - c.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (hi.y - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (lo.y - c.y) / d.y);
        return std::max(0.0f, t);
    };
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The last piece closes the circle by running to the first angle plus a full turn.
        const float a0 = angles[i], a1 = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2 * kPi;
        // A corner can fall on an even ray, as at 45 degrees in a square with a centred hole,
        // leaving a piece with no width.
        if (a1 - a0 < 1e-6f) continue;
        const Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        const float t0 = reach(d0), t1 = reach(d1);
        // Both rays must be past the edge; if only one is, part of the band still shows.
        if (r0 >= t0 && r0 >= t1) continue; // the band lies past the rectangle here
        // Cutting each radius at its own ray's reach keeps the corners inside the rectangle,
        // before toScreen is applied.
        const auto at = [&](Vec2 d, float r, float t) { return layout.toScreen.Apply(c + d * std::min(r, t)); };
        points_.assign({at(d0, r0, t0), at(d1, r0, t1), at(d1, r1, t1), at(d0, r1, t0)});
        uvs_.assign(points_.size(), Vec2{});
        list.Fan(nullptr, points_, uvs_, color);
    }
}

} // namespace gc
