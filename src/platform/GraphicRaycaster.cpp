#include "platform/GraphicRaycaster.h"

#include "platform/JsonFields.h"

#include <nlohmann/json.hpp>

namespace gc {

void GraphicRaycaster::Load(const nlohmann::json& fields) {
    int mask = static_cast<int>(mask_);
    JsonFields::Read(fields, "layerMask", mask);
    mask_ = static_cast<std::uint32_t>(mask);
}

} // namespace gc
