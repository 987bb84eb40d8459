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

    // The component as a graphic, or null. Only components marked as graphics, or of a class not
    // known, can be one; a known class needs no cast.
    static const Graphic* Of(const Component* c) {
        const std::uint16_t hooks = c->lifecycle().hooks;
        if (!(hooks & kGraphic)) return nullptr;
        return hooks == kUnknown ? dynamic_cast<const Graphic*>(c) : static_cast<const Graphic*>(c);
    }

    virtual void EmitUi(RenderList& list, const RectLayout& layout) const = 0;
    void Load(const nlohmann::json& fields) override;

private:
    Color color_{};
    bool raycastTarget_ = true;
};

} // namespace gc
