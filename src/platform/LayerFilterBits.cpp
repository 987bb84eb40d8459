/*
 * Hands out filter bits to layers in the order they are first asked for; a bit stays with its
 * layer, while the mask is worked out anew on each call.
 */
#include "platform/LayerFilterBits.h"

#include "platform/Physics2D.h"

namespace gc {

LayerFilterBits::LayerFilterBits() {
    bitOf_.fill(-1);
    layerOf_.fill(-1);
}

bool LayerFilterBits::FilterOf(int layer, Filter& filter) {
    filter = {};
    if (layer < 0 || layer >= static_cast<int>(bitOf_.size())) return true;
    if (bitOf_[layer] < 0) {
        if (given_ == kBits) return false;
        bitOf_[layer] = static_cast<std::int8_t>(given_);
        layerOf_[given_] = static_cast<std::int8_t>(layer);
        ++given_;
    }
    filter.category = static_cast<std::uint16_t>(1u << bitOf_[layer]);
    // Testing bit >= given_ first keeps LayersCollide from being asked about layer -1.
    for (int bit = 0; bit < kBits; ++bit)
        if (bit >= given_ || Physics2D::LayersCollide(layer, layerOf_[bit]))
            filter.mask = static_cast<std::uint16_t>(filter.mask | (1u << bit));
    return true;
}

} // namespace gc
