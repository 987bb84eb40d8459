#include "platform/RenderList.h"

namespace gc {

void RenderList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void RenderList::Append(const Picture* picture, bool silhouette, BlendMode blend, bool quads, std::uint32_t count) {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.picture == picture && last.silhouette == silhouette && last.blend == blend && last.quads == quads) {
            last.indexCount += count;
            return;
        }
    }
    commands_.push_back({picture, silhouette, blend, quads, static_cast<std::uint32_t>(indices_.size()) - count, count});
}

void RenderList::Quad(const Picture* picture, const Vec2 corners[4], const Vec2 uvs[4], Color color, BlendMode blend,
                      bool silhouette) {
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    Append(picture, silhouette, blend, true, 6);
}

void RenderList::Fan(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                     Color color) {
    if (points.size() < 3 || uvs.size() != points.size()) return;
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], color, uvs[i]});
    const int n = static_cast<int>(points.size());
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    Append(picture, false, BlendMode::Alpha, false, static_cast<std::uint32_t>(3 * (n - 2)));
}

} // namespace gc
