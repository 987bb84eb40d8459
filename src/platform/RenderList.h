#pragma once
// One frame's drawing, in the 1080 × 2340 reference frame (origin top left, y down): textured
// or plain triangles in the order they are drawn. Renderers fill it; a backend draws it.
#include "platform/ClipRect.h"
#include "platform/Math.h"

#include <cstdint>
#include <vector>

namespace gc {

class Picture;

struct RenderVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

struct DrawCommand {
    const Picture* picture = nullptr; // null: plain colour
    bool silhouette = false;          // draw the picture's white silhouette instead
    bool grey = false;                // draw the picture desaturated
    BlendMode blend = BlendMode::Alpha;
    bool quads = false; // made of quads only: 4 vertices and 6 indices each, in Quad's order
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class RenderList {
public:
    void Clear();
    // Output pixels per reference pixel where this list is drawn; renderers pick the raster of
    // a picture for the size it will cover.
    float PixelScale() const { return pixelScale_; }
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    // A quad with corners in order top left, top right, bottom right, bottom left, and the
    // picture's texture coordinates at those corners.
    void Quad(const Picture* picture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
              BlendMode blend = BlendMode::Alpha, bool silhouette = false, bool grey = false);
    // A triangle fan around points[0].
    void Fan(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color,
             bool grey = false);
    // What is added from now on is cut to the rectangle (null: nothing is cut).
    void SetClip(const ClipRect* clip);

    const std::vector<RenderVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

private:
    // Continues the last command when it draws the same way, so a backend makes fewer calls.
    void Append(const Picture* picture, bool silhouette, bool grey, BlendMode blend, bool quads, std::uint32_t count);
    void AddFan(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color,
                BlendMode blend, bool silhouette, bool grey);
    // A convex polygon cut to the clip rectangle, added as a fan.
    void ClippedPolygon(const Picture* picture, std::vector<Vec2> points, std::vector<Vec2> uvs, Color color,
                        BlendMode blend, bool silhouette, bool grey);

    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    float pixelScale_ = 1;
    bool clipping_ = false;
    ClipRect clip_{};
};

} // namespace gc
