/*
 * Collects a frame's triangles as vertices, indices and draw commands. Quads and fans come in, are
 * cut to the clip rectangle when one is set, and end in Append, which either lengthens the last
 * command or starts a new one. Commands are only ever joined with the one just before, so the
 * drawing order is kept.
 */
#include "platform/RenderList.h"

#include <algorithm>

namespace gc {

// Also switches clipping off, so a clip left set at the end of one frame doesn't cut the next. The
// pixel scale stays as it was.
void RenderList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipping_ = false;
}

// The rectangle is copied, so the caller's may go away afterwards.
void RenderList::SetClip(const ClipRect* clip) {
    clipping_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// Call this after the indices are pushed, because the start is counted back from the end: with 18
// indices stored and a count of 6, a new command begins at 12.
void RenderList::Append(const Picture* picture, bool silhouette, bool grey, BlendMode blend, bool quads,
                        std::uint32_t count) {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.picture == picture && last.silhouette == silhouette && last.grey == grey && last.blend == blend &&
            last.quads == quads) {
            last.indexCount += count;
            return;
        }
    }
    commands_.push_back(
        {picture, silhouette, grey, blend, quads, static_cast<std::uint32_t>(indices_.size()) - count, count});
}

void RenderList::Quad(const Picture* picture, const Vec2 corners[4], const Vec2 uvs[4], Color color, BlendMode blend,
                      bool silhouette, bool grey) {
    // A quad wholly inside the clip takes the plain path and can still join a quads-only command;
    // a cut one may have another number of corners and goes in as a fan.
    if (clipping_ && !std::all_of(corners, corners + 4, [&](Vec2 c) { return clip_.Contains(c); })) {
        ClippedPolygon(picture, {corners, corners + 4}, {uvs, uvs + 4}, color, blend, silhouette, grey);
        return;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    Append(picture, silhouette, grey, blend, true, 6);
}

void RenderList::Fan(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                     Color color, bool grey) {
    if (points.size() < 3 || uvs.size() != points.size()) return;
    if (clipping_) {
        // Each triangle is convex, so each is cut on its own.
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            ClippedPolygon(picture, {points[0], points[i], points[i + 1]}, {uvs[0], uvs[i], uvs[i + 1]}, color,
                           BlendMode::Alpha, false, grey);
        return;
    }
    AddFan(picture, points, uvs, color, BlendMode::Alpha, false, grey);
}

void RenderList::ClippedPolygon(const Picture* picture, std::vector<Vec2> points, std::vector<Vec2> uvs, Color color,
                                BlendMode blend, bool silhouette, bool grey) {
    // Sutherland-Hodgman against the four edges; texture coordinates follow the cut points.
    struct Edge {
        int axis;
        float value;
        bool keepAbove;
    };
    const Edge edges[4] = {{0, clip_.min.x, true}, {0, clip_.max.x, false}, {1, clip_.min.y, true}, {1, clip_.max.y, false}};
    // Each edge cuts what the previous edge left over.
    for (const Edge& edge : edges) {
        std::vector<Vec2> outP, outUv;
        const std::size_t n = points.size();
        auto coord = [&](Vec2 p) { return edge.axis == 0 ? p.x : p.y; };
        auto inside = [&](Vec2 p) { return edge.keepAbove ? coord(p) >= edge.value : coord(p) <= edge.value; };
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % n];
            const Vec2 ua = uvs[i], ub = uvs[(i + 1) % n];
            const bool ina = inside(a), inb = inside(b);
            if (ina) {
                outP.push_back(a);
                outUv.push_back(ua);
            }
            // The side crosses the edge, so its ends have different coordinates and the division
            // can't be by zero. From -10 to 30 with the edge at 0, t is 10 / 40 = 0.25.
            if (ina != inb) {
                const float t = (edge.value - coord(a)) / (coord(b) - coord(a));
                outP.push_back(a + (b - a) * t);
                outUv.push_back(ua + (ub - ua) * t);
            }
        }
        points = std::move(outP);
        uvs = std::move(outUv);
        // Nothing with an area is left, so no vertices or command are added.
        if (points.size() < 3) return;
    }
    AddFan(picture, points, uvs, color, blend, silhouette, grey);
}

void RenderList::AddFan(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                        Color color, BlendMode blend, bool silhouette, bool grey) {
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], color, uvs[i]});
    const int n = static_cast<int>(points.size());
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    // A fan of n points makes n - 2 triangles: 5 points give 3 triangles and 9 indices. Both
    // callers pass at least 3 points.
    Append(picture, silhouette, grey, blend, false, static_cast<std::uint32_t>(3 * (n - 2)));
}

} // namespace gc
