/*
 * Maps a layer name to its draw index, 0 for Background up to 5 for Front; an empty name means
 * Default and is not logged.
 */
#include "platform/SortingLayers.h"

#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <set>

namespace gc {

int SortingLayers::IndexOf(const std::string& name) {
    static constexpr std::array<const char*, 6> kNames{"Background", "Default", "Map", "Unit", "Effect", "Front"};
    // Must stay the position of "Default" in kNames, since the array's order is the returned
    // index.
    constexpr int kDefault = 1;
    if (name.empty()) return kDefault;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<int>(i);
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Warning("unknown sorting layer \"" + name + "\"; drawn as Default");
    return kDefault;
}

} // namespace gc
