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
        picture = sprite_->PicFor(CoveredPixels(layout, list.PixelScale()));
        if (!picture) return;
    }
    if (method_ != FillMethod::None && amount_ <= 0) return;
    if (outlineWidth_ > 0 && picture) {
        // The outline: the picture's silhouette in the outline colour, moved out in eight directions.
        const Color c{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * GetColor().a};
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * kPi / 4;
            RectLayout shifted = layout;
            shifted.toScreen = layout.toScreen * Affine2::Translate({std::cos(angle) * outlineWidth_, std::sin(angle) * outlineWidth_});
            EmitBody(list, shifted, picture, c, true);
        }
    }
    EmitBody(list, layout, picture, GetColor(), false);
}

Vec2 Image::CoveredPixels(const RectLayout& layout, float pixelScale) const {
    const Vec2 topLeft = layout.Corner(0, 1);
    const Vec2 rect{(layout.Corner(1, 1) - topLeft).Length(), (layout.Corner(0, 0) - topLeft).Length()};
    // Whatever part of it is shown, the picture fills the whole rectangle.
    if (!sliced_ || method_ != FillMethod::None) return rect * pixelScale;
    return sprite_->PixelSize() * (SliceScale(layout.rectSize) * rect.x / layout.rectSize.x * pixelScale);
}

float Image::SliceScale(Vec2 size) const {
    // Corners keep their size; a rectangle smaller than two borders shrinks them alike.
    const float l = border_[0], r = border_[1], t = border_[2], b = border_[3];
    float k = borderScale_;
    if (l + r > 0) k = std::min(k, size.x / (l + r));
    if (t + b > 0) k = std::min(k, size.y / (t + b));
    return k;
}

void Image::EmitBody(RenderList& list, const RectLayout& layout, const Picture* picture, Color color,
                     bool silhouette) const {
    if (method_ == FillMethod::Radial360 && amount_ < 1) {
        if (!silhouette) EmitRadial(list, layout, picture);
        return;
    }
    if (sliced_ && picture && method_ == FillMethod::None) {
        EmitSliced(list, layout, picture, color, silhouette);
        return;
    }
    // The shown part of the rectangle, as fractions of its width and height.
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (method_ == FillMethod::Vertical) {
        if (origin_ == 1) y0 = 1 - amount_; else y1 = amount_;
    } else if (method_ == FillMethod::Horizontal) {
        if (origin_ == 1) x0 = 1 - amount_; else x1 = amount_;
    }
    EmitPart(list, layout, picture, color, silhouette, {x0, y0}, {x1, y1}, {x0, 1 - y1}, {x1, 1 - y0});
}

void Image::EmitPart(RenderList& list, const RectLayout& layout, const Picture* picture, Color color, bool silhouette,
                     Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo) const {
    const Vec2 corners[4] = {layout.Corner(from.x, to.y), layout.Corner(to.x, to.y), layout.Corner(to.x, from.y),
                             layout.Corner(from.x, from.y)};
    const Vec2 uvs[4] = {{uvFrom.x, uvFrom.y}, {uvTo.x, uvFrom.y}, {uvTo.x, uvTo.y}, {uvFrom.x, uvTo.y}};
    list.Quad(picture, corners, uvs, color, BlendMode::Alpha, silhouette, grey_ && !silhouette);
}

void Image::EmitSliced(RenderList& list, const RectLayout& layout, const Picture* picture, Color color,
                       bool silhouette) const {
    // Borders are in pixels of the authored picture; the picture drawn may be a copy of it at
    // another size (the same fractions).
    const Vec2 authored = sprite_->PixelSize();
    const float pw = authored.x, ph = authored.y;
    if (pw <= 0 || ph <= 0) return;
    const float l = border_[0], r = border_[1], t = border_[2], b = border_[3];
    const Vec2 size = layout.rectSize;
    const float k = SliceScale(size);
    // Fractions of the rectangle (x from the left, y from the bottom) and of the picture (v from the top).
    float fx[4] = {0, l * k / size.x, 1 - r * k / size.x, 1};
    float fy[4] = {0, b * k / size.y, 1 - t * k / size.y, 1};
    // Upright, the piece edges land on whole output pixels, so neighbouring pieces meet without
    // a seam however the rectangle is scaled.
    const Affine2& m = layout.toScreen;
    const float ps = list.PixelScale();
    if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0 && ps > 0) {
        auto snap = [ps](float origin, float scale, float min, float extent, float f) {
            const float screen = std::round((origin + scale * (min + extent * f)) * ps) / ps;
            return ((screen - origin) / scale - min) / extent;
        };
        for (float& f : fx) f = snap(m.tx, m.a, layout.rectMin.x, size.x, f);
        for (float& f : fy) f = snap(m.ty, m.d, layout.rectMin.y, size.y, f);
    }
    const float u[4] = {0, l / pw, 1 - r / pw, 1};
    const float v[4] = {1, 1 - b / ph, t / ph, 0};
    // Each piece is drawn from a copy of its part of the picture at the size it covers (a
    // corner, drawn at its own size, from the picture itself).
    const float w = static_cast<float>(picture->Width()), h = static_cast<float>(picture->Height());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (fx[i + 1] <= fx[i] || fy[j + 1] <= fy[j]) continue;
            const Vec2 uvFrom{u[i], v[j + 1]}, uvTo{u[i + 1], v[j]};
            const int x0 = static_cast<int>(std::lround(uvFrom.x * w)), y0 = static_cast<int>(std::lround(uvFrom.y * h));
            const ScaledPictures::Part part{x0, y0, static_cast<int>(std::lround(uvTo.x * w)) - x0,
                                            static_cast<int>(std::lround(uvTo.y * h)) - y0};
            const Vec2 topLeft = layout.Corner(fx[i], fy[j + 1]);
            const Vec2 pixels = Vec2{(layout.Corner(fx[i + 1], fy[j + 1]) - topLeft).Length(),
                                     (layout.Corner(fx[i], fy[j]) - topLeft).Length()} *
                                list.PixelScale();
            const Picture* piece = pieces_[static_cast<std::size_t>(i * 3 + j)].For(*picture, part, pixels, spritePath_);
            if (piece == picture) {
                EmitPart(list, layout, picture, color, silhouette, {fx[i], fy[j]}, {fx[i + 1], fy[j + 1]}, uvFrom, uvTo);
            } else {
                EmitPart(list, layout, piece, color, silhouette, {fx[i], fy[j]}, {fx[i + 1], fy[j + 1]}, {0, 0}, {1, 1});
            }
        }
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
    list.Fan(picture, points, uvs, GetColor(), grey_);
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
    std::string type;
    JsonFields::Read(fields, "imageType", type);
    if (type == "Sliced") {
        sliced_ = true;
    } else if (type == "Simple") {
        sliced_ = false;
    } else if (!type.empty()) {
        Log::Warning("image type \"" + type + "\" is unknown (Simple, Sliced)");
    }
    if (const auto it = fields.find("border"); it != fields.end()) {
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) {
                return v.is_number() && v.get<double>() >= 0 && v.get<double>() < 10000;
            })) {
            for (int i = 0; i < 4; ++i) border_[i] = (*it)[i].get<float>();
        } else {
            JsonFields::Warn(fields, "border", "takes [left, right, top, bottom] in picture pixels, each 0 to 10000");
        }
    }
    JsonFields::Read(fields, "borderScale", borderScale_);
    JsonFields::Read(fields, "grey", grey_);
    JsonFields::Read(fields, "outlineColor", outlineColor_);
    JsonFields::Read(fields, "outlineWidth", outlineWidth_);
}

} // namespace gc
