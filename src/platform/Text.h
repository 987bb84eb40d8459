#pragma once
// A UI text in its node's rectangle; the font size is in canvas units. See TextStyle for the
// template values, with those of Graphic.
#include "platform/Graphic.h"
#include "platform/TextStyle.h"

#include <string>

namespace gc {

class Text : public Graphic {
public:
    const std::string& GetText() const { return style_.text; }
    void SetText(std::string text) { style_.text = std::move(text); }
    TextStyle& Style() { return style_; }
    const TextStyle& Style() const { return style_; }

    void EmitUi(RenderList& list, const RectLayout& layout) const override;
    void Load(const nlohmann::json& fields) override;

private:
    TextStyle style_;
};

} // namespace gc
