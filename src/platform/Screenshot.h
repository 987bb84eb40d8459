#pragma once
// Writes the current frame to a PNG file.
#include <functional>
#include <string>

namespace gc {

class Screenshot {
public:
    // Saves a 1080 × 2340 picture of the current frame; false with a message on failure.
    static bool Save(const std::string& path, std::string* error);
    // The renderer installs the function that draws the frame into the picture; without one a
    // screenshot fails with a message.
    using Painter = std::function<bool(const std::string& path, std::string* error)>;
    static void SetPainter(Painter painter) { painter_ = std::move(painter); }

private:
    static inline Painter painter_;
};

} // namespace gc
