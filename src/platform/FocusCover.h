#pragma once
// A dimming cover over its rectangle with a round hole in it, the focus of a guided step: what
// lies in the hole stays bright, everything else is darkened by the cover's colour. The hole is
// set through two material values, as a shader's inputs would be:
//   "_Silder"  the hole's radius in canvas units (a large value opens the whole rectangle);
//   "_Center"  the hole's centre: x, y from the rectangle's centre, canvas units, y up.
// The cover darkens in steps over "feather" units outside the hole's edge, and a ring of
// "ringWidth" in "ringColor" marks the edge (0: none), so the hole reads at phone size.
//
// Template values: "radius" (the starting "_Silder"), "center", "feather", "ringColor",
// "ringWidth", and those of Graphic.
#include "platform/Graphic.h"
#include "platform/Math.h"

#include <string>
#include <vector>

namespace gc {

class FocusCover : public Graphic {
public:
    // "_Silder" by name; other names are reported once and ignored (read as 0).
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    // "_Center" by name (x, y; the shader's vector has two more lanes nobody reads).
    void SetVector(const std::string& property, Vec2 value);
    Vec2 GetVector(const std::string& property) const;

    float Radius() const { return radius_; }
    Vec2 Center() const { return center_; }

    void EmitUi(RenderList& list, const RectLayout& layout) const override;
    void Load(const nlohmann::json& fields) override;

private:
    // Darkens the band from r0 to r1 (canvas units from the centre) with colour c; each ray
    // stops at the rectangle's edge, so a band past it draws nothing.
    void EmitBand(RenderList& list, const RectLayout& layout, Vec2 centre, float r0, float r1, Color c) const;

    void WarnUnknown(const std::string& property) const;

    float radius_ = 1000;
    Vec2 center_{};
    float feather_ = 24;
    Color ringColor_{1, 1, 1, 0};
    float ringWidth_ = 0;
    mutable bool warned_ = false;
    // Kept between frames, so a steady cover allocates nothing while drawing.
    mutable std::vector<Vec2> points_, uvs_;
};

} // namespace gc
