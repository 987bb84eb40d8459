#pragma once
// On a canvas: which of its graphics the pointer can hit, by the layer of their node (a mask of
// layers 0–31, all by default). A canvas without one is hit on every layer.
//
// Template values: "layerMask" (int).
#include "platform/Component.h"

#include <cstdint>

namespace gc {

class GraphicRaycaster : public Component {
public:
    void SetLayerMask(std::uint32_t mask) { mask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (mask_ >> layer & 1u) != 0; }
    // The node's ray caster, as Node::Get finds it, casting only components marked as ray casters
    // (or of a class not known).
    static const GraphicRaycaster* Of(const Node& node);

    void Load(const nlohmann::json& fields) override;

private:
    std::uint32_t mask_ = 0xffffffffu;
};

} // namespace gc
