#pragma once
// The named sorting layers of world renderers, drawn back to front in this order:
// Background, Default, Map, Unit, Effect, Front. An unknown name is reported once and sorts
// as Default.
#include <string>

namespace gc {

class SortingLayers {
public:
    static int IndexOf(const std::string& name);
};

} // namespace gc
