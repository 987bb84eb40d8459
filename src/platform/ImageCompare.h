#pragma once
// Compares two PNG pictures pixel by pixel (golden-image tests of screens).
#include <string>

namespace gc {

class ImageCompare {
public:
    struct Result {
        bool readable = false; // both files read and of the same size
        std::string error;
        int width = 0, height = 0;
        // Share of pixels where some channel differs by more than the tolerance.
        double differingFraction = 1;
    };
    static Result Compare(const std::string& fileA, const std::string& fileB, int channelTolerance);
};

} // namespace gc
