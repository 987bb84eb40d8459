/*
 * Reads the template values common to all graphics; Image's Load calls it first.
 */
#include "platform/Graphic.h"

#include "platform/JsonFields.h"

#include <nlohmann/json.hpp>

namespace gc {

void Graphic::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "color", color_);
    JsonFields::Read(fields, "raycastTarget", raycastTarget_);
}

} // namespace gc
