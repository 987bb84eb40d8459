#pragma once
// A text in the world (labels over units), at 100 font pixels per world unit like the art.
// It sits in a box of "box" [w, h] font pixels centred on the node; with no box the text is
// anchored at the node by its alignment. Template values: "color", "box", those of TextStyle
// and the sorting values of Renderable.
#include "platform/Colorable.h"
#include "platform/Renderable.h"
#include "platform/TextStyle.h"

#include <string>

namespace gc {

class WorldText : public Renderable, public Colorable {
public:
    const std::string& GetText() const { return style_.text; }
    void SetText(std::string text) { style_.text = std::move(text); }
    TextStyle& Style() { return style_; }
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    void Emit(RenderList& list) const override;
    void Load(const nlohmann::json& fields) override;

private:
    TextStyle style_;
    Color color_{};
    Vec2 box_{};
};

} // namespace gc
