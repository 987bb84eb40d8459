/*
 * Leaves loading and drawing to its TextStyle, which gets the rectangle's transform and bounds and
 * Graphic's colour.
 */
#include "platform/Text.h"

#include "platform/RectTransform.h"

#include <nlohmann/json.hpp>

namespace gc {

void Text::EmitUi(RenderList& list, const RectLayout& layout) const {
    style_.Emit(list, layout.toScreen, layout.rectMin, layout.rectSize, GetColor());
}

void Text::Load(const nlohmann::json& fields) {
    Graphic::Load(fields);
    style_.Load(fields);
}

} // namespace gc
