#pragma once
// The countdown to the daily reset: "TimeValue" reads the time left until local midnight,
// refreshed on the clock's 0.1-second tick.
#include "platform/Component.h"
#include "platform/Ref.h"

#include <cstdint>

namespace gc {
class Text;
}

class LockTimeUI : public gc::Component {
public:
    gc::Ref<gc::Text> TimeValue;

    // Seconds from the moment (UTC ticks) to the next local midnight.
    static int SecondsToMidnight(std::int64_t utcTicks);
    void Refresh();

    void Awake() override;
    void OnDestroy() override;
};
