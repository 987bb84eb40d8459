#pragma once
// A polyline of quads through its points (laser beams, aiming lines), its width and colour
// blending from start to end; an optional sprite is stretched along the whole line.
//
// Template values: "points" [[x, y, z], …], "worldSpace" (default false: points relative to
// the node), "width" [start, end] (world units), "colorStart", "colorEnd", "sprite", and the
// sorting values of Renderable.
#include "platform/Renderable.h"

#include <string>
#include <vector>

namespace gc {

class Sprite;

class LineRenderer : public Renderable {
public:
    void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    void SetPosition(std::size_t index, Vec3 p);
    const std::vector<Vec3>& Positions() const { return points_; }
    void SetWidth(float start, float end) { width_ = {start, end}; }
    Vec2 Width() const { return width_; }
    void SetColors(Color start, Color end) {
        colorStart_ = start;
        colorEnd_ = end;
    }
    void SetWorldSpace(bool on) { worldSpace_ = on; }
    void SetSpritePath(const std::string& path);

    void Emit(RenderList& list) const override;
    void Load(const nlohmann::json& fields) override;

private:
    std::vector<Vec3> points_;
    bool worldSpace_ = false;
    Vec2 width_{0.1f, 0.1f};
    Color colorStart_{}, colorEnd_{};
    const Sprite* sprite_ = nullptr;
};

} // namespace gc
