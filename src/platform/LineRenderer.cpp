/*
 * Turns a list of points into one quad per segment for the render list. Emit brings the points to
 * world space, measures the whole line, then walks it again so that width, colour and sprite
 * follow the distance covered, not the number of points. Load and the setters change stored values
 * that Emit reads afresh on each call.
 */
#include "platform/LineRenderer.h"

#include "platform/ColorMath.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RenderList.h"
#include "platform/Sprites.h"
#include "platform/View.h"

#include <nlohmann/json.hpp>

namespace gc {

void LineRenderer::SetPosition(std::size_t index, Vec3 p) {
    // Writing past the end fills the gap with default points: index 4 on a list of two also
    // creates 2 and 3.
    if (index >= points_.size()) points_.resize(index + 1);
    points_[index] = p;
}

void LineRenderer::SetSpritePath(const std::string& path) { sprite_ = path.empty() ? nullptr : Sprites::Find(path); }

void LineRenderer::Emit(RenderList& list) const {
    if (points_.size() < 2) return;
    const Picture* picture = sprite_ ? sprite_->Pic() : nullptr;
    if (sprite_ && !picture) return;
    std::vector<Vec3> world;
    world.reserve(points_.size());
    for (const Vec3& p : points_) world.push_back(worldSpace_ ? p : node()->TransformPoint(p));
    float total = 0;
    for (std::size_t i = 1; i < world.size(); ++i) total += (world[i] - world[i - 1]).Length();
    // When all points coincide there is nothing to draw, and the divisions by total below would
    // divide by zero.
    if (total <= 0) return;
    float along = 0;
    for (std::size_t i = 1; i < world.size(); ++i) {
        const Vec3 a = world[i - 1], b = world[i];
        const float len = (b - a).Length();
        if (len <= 0) continue;
        // Points at x = 0, 3 and 4 give a total of 4, so the segments span 0 to 0.75 and 0.75 to
        // 1.
        const float t0 = along / total, t1 = (along + len) / total;
        along += len;
        const Vec3 n{-(b.y - a.y) / len, (b.x - a.x) / len, 0};
        const float w0 = (width_.x + (width_.y - width_.x) * t0) / 2, w1 = (width_.x + (width_.y - width_.x) * t1) / 2;
        const Vec2 corners[4] = {View::WorldToReference(a + n * w0), View::WorldToReference(b + n * w1),
                                 View::WorldToReference(b - n * w1), View::WorldToReference(a - n * w0)};
        const Vec2 uvs[4] = {{t0, 0}, {t1, 0}, {t1, 1}, {t0, 1}};
        // One colour per segment, taken at its middle.
        list.Quad(picture, corners, uvs, LerpColor(colorStart_, colorEnd_, (t0 + t1) / 2));
    }
}

void LineRenderer::Load(const nlohmann::json& fields) {
    Renderable::Load(fields);
    if (auto it = fields.find("points"); it != fields.end() && it->is_array()) {
        points_.clear();
        for (const auto& p : *it) {
            Vec3 v;
            // Read looks a value up by field name, so the bare array element is wrapped in an
            // object first.
            JsonFields::Read(nlohmann::json{{"p", p}}, "p", v);
            points_.push_back(v);
        }
    }
    JsonFields::Read(fields, "worldSpace", worldSpace_);
    JsonFields::Read(fields, "width", width_);
    JsonFields::Read(fields, "colorStart", colorStart_);
    JsonFields::Read(fields, "colorEnd", colorEnd_);
    std::string sprite;
    JsonFields::Read(fields, "sprite", sprite);
    if (!sprite.empty()) SetSpritePath(sprite);
}

} // namespace gc
