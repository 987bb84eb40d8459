/*
 * Defaults and saved names of the game clock's record.
 */
#include "core/save/GameInfo.h"

#include "core/save/SaveFields.h"

void GameInfo::InitDefault() {
    GameTime = 0;
    LeaveTime = 0;
    GameDays = 0;
    LastDayData = 0;
    OfflineTime = 0;
    // 0 is the "never" value for the time stamps, but the day fields use -1.
    Day = -1;
    SignDay = -1;
}

void GameInfo::Fields(SaveFields& f) {
    f("GameTime", GameTime);
    f("LeaveTime", LeaveTime);
    f("GameDays", GameDays);
    f("LastDayData", LastDayData);
    f("OfflineTime", OfflineTime);
    f("Day", Day);
    f("SignDay", SignDay);
}
