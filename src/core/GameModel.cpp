/*
 * Maintains the played seconds, the leave stamp and the day count in the shared Info record. The
 * constructor reads the stored leave stamp before any clock second can overwrite it, and
 * OnTimeChange then drives the stamping and the day check.
 */
#include "core/GameModel.h"

#include "core/EvtDispatcher.h"
#include "core/save/BinaryDateTime.h"
#include "platform/Clock.h"

namespace {

// True when the day `before` lies on an earlier calendar day than `now`, year first.
bool EarlierDay(const gc::Clock::LocalDate& before, const gc::Clock::LocalDate& now) {
    return before.year < now.year || before.dayOfYear < now.dayOfYear;
}

} // namespace

GameModel::GameModel(std::shared_ptr<GameInfo> gameInfo) : Info(std::move(gameInfo)) {
    RefreshLeaveTime();
    RefreshDay();
}

void GameModel::RefreshLeaveTime() { LeaveTime = static_cast<float>(BinaryDateTime::SecondsSince(Info->LeaveTime)); }

void GameModel::RefreshDay() {
    const std::int64_t now = gc::Clock::UtcNowTicks();
    // Zero means no day was ever stored: the first run is day 1 and counts as new.
    if (Info->LastDayData == 0) {
        Info->GameDays = 1;
        isNewDay = true;
    } else {
        isNewDay = EarlierDay(gc::Clock::ToLocalDate(BinaryDateTime::ToUtcTicks(Info->LastDayData)), gc::Clock::ToLocalDate(now));
        if (isNewDay) Info->GameDays += 1;
    }
    // Info holds the encoded form and LastDayData plain UTC ticks. Both are set before the event,
    // so its listeners see the updated record.
    Info->LastDayData = BinaryDateTime::ToBinary(now);
    LastDayData = now;
    if (isNewDay) EvtDispatcher::Trigger(Events::OnNewDay);
}

void GameModel::OnTimeChange() {
    Info->GameTime += 1;
    SaveLeaveTime();
    ChackDay();
}

void GameModel::SaveLeaveTime() { Info->LeaveTime = BinaryDateTime::Now(); }

void GameModel::ChackDay() {
    if (EarlierDay(gc::Clock::ToLocalDate(LastDayData), gc::Clock::ToLocalDate(gc::Clock::UtcNowTicks()))) RefreshDay();
}
