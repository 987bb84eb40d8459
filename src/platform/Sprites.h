#pragma once
// The cache of sprites by resource path. A path that is unsafe or names no file is reported
// once in the log and answers null; whatever shows it then draws nothing in its place.
//
// It also counts the frames being built, for the sprites' rasters at drawn sizes, and bounds
// the memory of those rasters: past kMaxRasterBytes, every raster not drawn in the current or
// the previous frame is dropped.
#include "platform/Sprite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace gc {

class Sprites {
public:
    static constexpr std::size_t kMaxRasterBytes = std::size_t{64} << 20;

    static const Sprite* Find(const std::string& path);
    // Forgets every sprite (tests; an asset folder change).
    static void Clear();

    // Called before each frame is built. oneOff: a frame drawn once (a screenshot), which
    // rasterises every size it needs at once.
    static void BeginFrame(bool oneOff);
    static std::uint64_t Frame() { return frame_; }
    static bool OneOff() { return oneOff_; }
    // The bytes of the rasters at drawn sizes, kept up to date by the sprites.
    static std::size_t RasterBytes() { return rasterBytes_; }
    static void RasterBytesAdded(std::size_t bytes);
    static void RasterBytesFreed(std::size_t bytes) { rasterBytes_ -= bytes; }

private:
    static std::map<std::string, std::unique_ptr<Sprite>>& cache();
    static inline std::uint64_t frame_ = 1;
    static inline bool oneOff_ = true;
    static inline std::size_t rasterBytes_ = 0;
};

} // namespace gc
