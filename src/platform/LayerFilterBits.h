#pragma once
// The collision matrix as Box2D's own 16 filter bits, so the broad phase's many pair checks read
// the two fixtures' bits instead of calling back into the matrix. The 32 layers do not fit in 16
// bits, so a layer gets a bit when its first fixture is made; a fixture's mask holds the bits of
// the layers given so far that its layer collides with, and every bit not given yet. Of two
// fixtures the later made always knows the earlier one's layer, so the pair's two-way test gives
// the matrix's answer whichever was made first. A 17th layer gets no bit: the world then asks
// the matrix instead.
#include <array>
#include <cstdint>

namespace gc {

class LayerFilterBits {
public:
    struct Filter {
        std::uint16_t category = 0;
        std::uint16_t mask = 0;
    };
    LayerFilterBits();
    // The bits of a fixture on layer (a layer outside 0–31 touches nothing); false when the layer
    // needs a bit and all 16 are given.
    bool FilterOf(int layer, Filter& filter);

private:
    static constexpr int kBits = 16;
    std::array<std::int8_t, 32> bitOf_; // -1: none given yet
    std::array<std::int8_t, kBits> layerOf_;
    int given_ = 0;
};

} // namespace gc
