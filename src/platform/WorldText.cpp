/*
 * Draws a text block through its node's transform. Load fills the style, colour and box, and Emit
 * maps the node into the reference view again on each call and passes everything to the text
 * style.
 */
#include "platform/WorldText.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/View.h"

#include <nlohmann/json.hpp>

namespace gc {

void WorldText::Emit(RenderList& list) const {
    constexpr float kUnit = 1.0f / Sprite::kPixelsPerUnit;
    const Node* n = node();
    // The origin and one font pixel along x and y fix the matrix, so the node's rotation and scale
    // reach the text.
    const Affine2 toScreen = Affine2::FromPoints(View::WorldToReference(n->TransformPoint({0, 0, 0})),
                                                 View::WorldToReference(n->TransformPoint({kUnit, 0, 0})),
                                                 View::WorldToReference(n->TransformPoint({0, kUnit, 0})));
    // A box of 200 by 40 starts at (-100, -20), which centres it on the node.
    style_.Emit(list, toScreen, box_ * -0.5f, box_, color_);
}

void WorldText::Load(const nlohmann::json& fields) {
    Renderable::Load(fields);
    style_.Load(fields);
    JsonFields::Read(fields, "color", color_);
    JsonFields::Read(fields, "box", box_);
}

} // namespace gc
