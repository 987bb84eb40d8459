/*
 * Reads a canvas's layer mask and finds the first live ray caster on a node.
 */
#include "platform/GraphicRaycaster.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"

#include <nlohmann/json.hpp>

namespace gc {

void GraphicRaycaster::Load(const nlohmann::json& fields) {
    // Goes through a signed int, so -1 in a template becomes 0xffffffff, every layer.
    int mask = static_cast<int>(mask_);
    JsonFields::Read(fields, "layerMask", mask);
    mask_ = static_cast<std::uint32_t>(mask);
}

const GraphicRaycaster* GraphicRaycaster::Of(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component* c = node.ComponentAt(i);
        if (!(c->lifecycle().hooks & kRaycaster)) continue;
        // The hook bit only narrows the search; the cast decides.
        if (const auto* caster = dynamic_cast<const GraphicRaycaster*>(c); caster && !c->IsDestroying()) return caster;
    }
    return nullptr;
}

} // namespace gc
