#include "platform/Image.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/RenderList.h"
#include "platform/Sprites.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace gc {

namespace {

constexpr float kPi = 3.14159265358979f;

// Texture coordinates of a point of the rectangle (its space, y up).
Vec2 UvOf(const RectLayout& l, Vec2 p) {
    return {(p.x - l.rectMin.x) / l.rectSize.x, 1 - (p.y - l.rectMin.y) / l.rectSize.y};
}

} // namespace

void Image::SetSpritePath(const std::string& path) {
    spritePath_ = path;
    sprite_ = Sprites::Find(path);
}

void Image::SetFillAmount(float amount) { amount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::EmitUi(RenderList& list, const RectLayout& layout) const {
    if (!spritePath_.empty() && !sprite_) return;
    if (layout.rectSize.x <= 0 || layout.rectSize.y <= 0 || GetColor().a <= 0) return;
    const Picture* picture = nullptr;
    if (sprite_) {
        // The picture fills the whole rectangle, whatever part of it is shown.
        const Vec2 topLeft = layout.Corner(0, 1);
        const Vec2 pixels = Vec2{(layout.Corner(1, 1) - topLeft).Length(), (layout.Corner(0, 0) - topLeft).Length()} *
                            list.PixelScale();
        picture = sprite_->PicFor(pixels);
        if (!picture) return;
    }
    if (method_ != FillMethod::None && amount_ <= 0) return;
    if (method_ == FillMethod::Radial360 && amount_ < 1) {
        EmitRadial(list, layout, picture);
        return;
    }
    // The shown part of the rectangle, as fractions of its width and height.
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (method_ == FillMethod::Vertical) {
        if (origin_ == 1) y0 = 1 - amount_; else y1 = amount_;
    } else if (method_ == FillMethod::Horizontal) {
        if (origin_ == 1) x0 = 1 - amount_; else x1 = amount_;
    }
    const Vec2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    Vec2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = layout.Corner(local[i].x, local[i].y);
        uvs[i] = {local[i].x, 1 - local[i].y};
    }
    list.Quad(picture, corners, uvs, GetColor());
}

void Image::EmitRadial(RenderList& list, const RectLayout& layout, const Picture* picture) const {
    const Vec2 half = layout.rectSize * 0.5f;
    const Vec2 centre = layout.rectMin + half;
    // Start angles of the four origins: bottom, right, top, left.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = kStart[std::clamp(origin_, 0, 3)];
    const float dir = clockwise_ ? -1.0f : 1.0f;
    const float sweep = amount_ * 2 * kPi;
    // The edge point in a direction, on the rectangle's boundary.
    auto edge = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float tx = std::fabs(c) > 1e-6f ? half.x / std::fabs(c) : 1e30f;
        const float ty = std::fabs(s) > 1e-6f ? half.y / std::fabs(s) : 1e30f;
        const float t = std::min(tx, ty);
        return Vec2{centre.x + c * t, centre.y + s * t};
    };
    // Steps along the sweep: its ends and every corner in between, so the edges stay straight.
    // The lists are kept between frames, so a filling dial allocates nothing.
    static std::vector<float> steps;
    static std::vector<Vec2> points, uvs;
    steps.assign({0, sweep});
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (float a : cornerAngles) {
        float offset = std::fmod((a - start) * dir + 4 * kPi, 2 * kPi);
        if (offset > 0 && offset < sweep) steps.push_back(offset);
    }
    std::sort(steps.begin(), steps.end());
    points.assign({layout.toScreen.Apply(centre)});
    uvs.assign({UvOf(layout, centre)});
    for (float s : steps) {
        const Vec2 p = edge(start + dir * s);
        points.push_back(layout.toScreen.Apply(p));
        uvs.push_back(UvOf(layout, p));
    }
    list.Fan(picture, points, uvs, GetColor());
}

void Image::Load(const nlohmann::json& fields) {
    Graphic::Load(fields);
    std::string path = spritePath_;
    JsonFields::Read(fields, "sprite", path);
    if (path != spritePath_) SetSpritePath(path);
    std::string method;
    JsonFields::Read(fields, "fillMethod", method);
    if (method == "Vertical") {
        method_ = FillMethod::Vertical;
    } else if (method == "Horizontal") {
        method_ = FillMethod::Horizontal;
    } else if (method == "Radial360") {
        method_ = FillMethod::Radial360;
    } else if (method == "None") {
        method_ = FillMethod::None;
    } else if (!method.empty()) {
        Log::Warning("image fill method \"" + method + "\" is unknown (None, Vertical, Horizontal, Radial360)");
    }
    JsonFields::Read(fields, "fillOrigin", origin_);
    float amount = amount_;
    JsonFields::Read(fields, "fillAmount", amount);
    SetFillAmount(amount);
    JsonFields::Read(fields, "fillClockwise", clockwise_);
}

} // namespace gc
