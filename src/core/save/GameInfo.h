#pragma once
// The game clock's record: play time, calendar days and the time stamps of the last tick, the
// last day check and the last offline stamp (binary date-time values; 0 means never).
#include "core/save/BaseSaveInfo.h"

#include <cstdint>

class GameInfo : public BaseSaveInfo {
public:
    static constexpr const char* SaveKey = "GameInfo";
    GameInfo() { GameInfo::InitDefault(); }

    int GameTime;             // seconds counted by the game clock
    std::int64_t LeaveTime;   // the last clock tick
    int GameDays;             // distinct calendar days on which the game was started
    std::int64_t LastDayData; // the last day check
    std::int64_t OfflineTime; // stamped every clock second
    int Day;                  // day of the year of the last start; -1 never
    int SignDay;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
