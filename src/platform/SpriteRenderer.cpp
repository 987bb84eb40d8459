/*
 * Turns a sprite and its material values into textured quads. Setters and Load keep fade, clip and
 * fill within their ranges; Emit relies on that, skips anything invisible, and works out which
 * horizontal pieces of the picture to show. EmitPart then places each piece through the node's
 * transform, picks a picture copy for its size on screen and adds one quad, plus a white one while
 * the fade is above zero.
 */
#include "platform/SpriteRenderer.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RenderList.h"
#include "platform/Sprites.h"
#include "platform/View.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace gc {

void SpriteRenderer::SetSpritePath(const std::string& path) {
    spritePath_ = path;
    sprite_ = Sprites::Find(path);
}

Vec2 SpriteRenderer::DrawnSize() const {
    // Both sides must be positive for the set size to count; with one left at 0 the picture's own
    // size is used for both.
    if (size_.x > 0 && size_.y > 0) return size_;
    return sprite_ ? sprite_->UnitSize() : Vec2{};
}

void SpriteRenderer::SetFade(float fade) { fade_ = std::clamp(fade, 0.0f, kMaxFade); }

void SpriteRenderer::SetClipUvDown(float clip) { clipUvDown_ = std::clamp(clip, 0.0f, 1.0f); }

void SpriteRenderer::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

namespace {

void ReportUnknownProperty(const std::string& property) {
    static std::set<std::string> reported;
    if (reported.insert(property).second)
        Log::Warning("sprite material has no value \"" + property + "\" (only _Fade and _ClipUvDown)");
}

} // namespace

void SpriteRenderer::SetFloat(const std::string& property, float value) {
    if (property == "_Fade") {
        SetFade(value);
    } else if (property == "_ClipUvDown") {
        SetClipUvDown(value);
    } else {
        ReportUnknownProperty(property);
    }
}

float SpriteRenderer::GetFloat(const std::string& property) const {
    if (property == "_Fade") return fade_;
    if (property == "_ClipUvDown") return clipUvDown_;
    ReportUnknownProperty(property);
    return 0;
}

void SpriteRenderer::Emit(RenderList& list) const {
    if (!sprite_ || clipUvDown_ <= 0 || fillAmount_ <= 0 || color_.a <= 0) return;
    const Vec2 size = DrawnSize();
    // The quad is centred on the node and the fill cuts it from the right: a width of 2 filled to
    // 0.25 runs from -1 to -0.5, with u from 0 to 0.25.
    const float left = -size.x / 2, right = left + size.x * fillAmount_;
    if (!tiled_) {
        EmitPart(list, left, right, 0, fillAmount_);
        return;
    }
    const Vec2 unit = sprite_->UnitSize();
    if (unit.x <= 0 || unit.y <= 0 || size.y <= 0) return;
    // Width of one copy at the drawn height: a 2 by 1 picture drawn 0.5 high repeats every 1 unit.
    const float tile = unit.x * size.y / unit.y;
    // A picture narrower than a thousandth of the width would make a useless number of copies.
    if (tile * 1000 < size.x) return;
    float shift = std::fmod(tileOffset_, tile);
    // fmod keeps the sign of the offset, so -0.25 with a tile of 1 becomes 0.75 and the first copy
    // still starts at or before the left edge.
    if (shift < 0) shift += tile;
    for (float x = left - shift; x < right - 1e-4f; x += tile) {
        const float from = std::max(x, left), to = std::min(x + tile, right);
        // For a width of 3, a tile of 1 and a shift of 0.25, the first copy starts at -1.75 and is
        // cut to -1.5 to -0.75, showing u 0.25 to 1. Skipping slivers also keeps u1 - u0 above
        // zero, which EmitPart divides by.
        if (to - from > 1e-4f) EmitPart(list, from, to, (from - x) / tile, (to - x) / tile);
    }
}

void SpriteRenderer::EmitPart(RenderList& list, float left, float right, float u0, float u1) const {
    const Vec2 size = DrawnSize();
    const float bottom = -size.y / 2;
    const float top = bottom + size.y * clipUvDown_;
    const Node* n = node();
    const Vec2 corners[4] = {View::WorldToReference(n->TransformPoint({left, top, 0})),
                             View::WorldToReference(n->TransformPoint({right, top, 0})),
                             View::WorldToReference(n->TransformPoint({right, bottom, 0})),
                             View::WorldToReference(n->TransformPoint({left, bottom, 0}))};
    // The whole picture covers the quad's width over the part of it shown (u0 to u1) and its
    // height over the part shown from the bottom.
    const Vec2 pixels = Vec2{(corners[1] - corners[0]).Length() / (u1 - u0),
                             (corners[3] - corners[0]).Length() / clipUvDown_} *
                        list.PixelScale();
    const Picture* picture = sprite_->PicFor(pixels);
    if (!picture) return;
    // v grows downward, so a clip of 0.25 shows v 0.75 to 1, the picture's bottom quarter.
    float vTop = 1 - clipUvDown_, vBottom = 1;
    // The flips come after the size is worked out, because swapping u0 and u1 would make their
    // difference negative there.
    if (flipX_) {
        u0 = 1 - u0;
        u1 = 1 - u1;
    }
    if (flipY_) {
        vTop = 1 - vTop;
        vBottom = 0;
    }
    const Vec2 uvs[4] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
    list.Quad(picture, corners, uvs, color_);
    // The flash is a second quad over the first, and its alpha follows the tint: alpha 0.8 with
    // fade 0.5 gives 0.4.
    if (fade_ > 0) list.Quad(picture, corners, uvs, {1, 1, 1, color_.a * fade_}, BlendMode::Alpha, true);
}

void SpriteRenderer::Load(const nlohmann::json& fields) {
    Renderable::Load(fields);
    std::string path = spritePath_;
    JsonFields::Read(fields, "sprite", path);
    if (path != spritePath_) SetSpritePath(path);
    JsonFields::Read(fields, "color", color_);
    JsonFields::Read(fields, "flipX", flipX_);
    JsonFields::Read(fields, "flipY", flipY_);
    JsonFields::Read(fields, "size", size_);
    // Goes through the setter so that values from data are clamped like those set by code.
    float v = fade_;
    JsonFields::Read(fields, "fade", v);
    SetFade(v);
    v = clipUvDown_;
    JsonFields::Read(fields, "clipUvDown", v);
    SetClipUvDown(v);
    JsonFields::Read(fields, "tiled", tiled_);
    JsonFields::Read(fields, "tileOffset", tileOffset_);
    v = fillAmount_;
    JsonFields::Read(fields, "fillAmount", v);
    SetFillAmount(v);
}

} // namespace gc
