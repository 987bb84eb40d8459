/*
 * Waking subscribes Refresh to the shared free-update event and fills the label at once, so it is
 * not blank until the first tick; destruction removes the subscription.
 */
#include "ui/widgets/LockTimeUI.h"

#include "core/GameSupport.h"
#include "core/SceneExtension.h"
#include "platform/Clock.h"
#include "platform/Node.h"
#include "platform/Text.h"

int LockTimeUI::SecondsToMidnight(std::int64_t utcTicks) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000, kDay = 86'400;
    const std::int64_t local = utcTicks + gc::Clock::LocalOffsetTicks(utcTicks);
    const std::int64_t sinceMidnight = (local / kTicksPerSecond) % kDay;
    // At 23:59:50 this gives 86400 - 86390 = 10. Exactly at midnight it gives a full 86400, not 0.
    return static_cast<int>(kDay - sinceMidnight);
}

void LockTimeUI::Refresh() {
    if (TimeValue)
        TimeValue->SetText(SceneExtension::GetTimeStr(static_cast<float>(SecondsToMidnight(gc::Clock::UtcNowTicks())), false));
}

void LockTimeUI::Awake() {
    if (gc::Node* t = node()->Find("TimeValue")) TimeValue = t->Get<gc::Text>();
    GameSupport::OnFreeUpdate.Add(this, [this] { Refresh(); });
    Refresh();
}

void LockTimeUI::OnDestroy() { GameSupport::OnFreeUpdate.Remove(this); }
