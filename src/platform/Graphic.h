#pragma once
// Base of the UI widgets that draw (Image, Text): a colour and whether the widget catches the
// pointer. A graphic draws inside its node's rectangle on the canvas above it.
//
// Template values: "color", "raycastTarget" (default true).
#include "platform/Colorable.h"
#include "platform/Component.h"

namespace gc {

class RenderList;
struct RectLayout;

class Graphic : public Component, public Colorable {
public:
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    virtual void EmitUi(RenderList& list, const RectLayout& layout) const = 0;
    void Load(const nlohmann::json& fields) override;

private:
    Color color_{};
    bool raycastTarget_ = true;
};

} // namespace gc
