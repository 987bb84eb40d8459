#pragma once
// Places the active children that have a RectTransform in a row, a column or a grid inside the
// node's rectangle, after padding, with spacing between them, every frame after the updates
// (Rebuild places them at once). Row and column keep each child's size; a grid gives every
// child the cell size and fills rows of "constraintCount" cells (0: as many as fit). With
// "fitContent" the node's own height (column, grid) or width (row) grows to hold them.
//
// Template values: "kind" ("Horizontal", "Vertical", "Grid"), "padding" ([left, right, top,
// bottom]), "spacing" ([x, y]), "cellSize" ([w, h]), "constraintCount", "childAlignment"
// ("UpperLeft", "UpperCenter", "MiddleLeft", "MiddleCenter"), "fitContent".
#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

namespace gc {

class RectTransform;

class LayoutGroup : public Component {
public:
    enum class Kind { Horizontal, Vertical, Grid };

    void Rebuild();

    void LateUpdate() override { Rebuild(); }
    void Load(const nlohmann::json& fields) override;

private:
    Kind kind_ = Kind::Vertical;
    float padLeft_ = 0, padRight_ = 0, padTop_ = 0, padBottom_ = 0;
    Vec2 spacing_{0, 0};
    Vec2 cell_{100, 100};
    int columns_ = 0;
    bool centreX_ = false, centreY_ = false;
    bool fit_ = false;
    // Kept between rebuilds (one every frame), so a steady layout allocates nothing.
    std::vector<RectTransform*> items_;
    std::vector<float> widths_, heights_;
};

} // namespace gc
