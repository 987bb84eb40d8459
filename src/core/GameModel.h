#pragma once
// The model over the game clock's record: time since the game was last left, and calendar days
// (a new day is found by comparing the year first, so 31 December -> 1 January counts).
#include "core/save/GameInfo.h"

#include <cstdint>
#include <memory>

class GameModel {
public:
    explicit GameModel(std::shared_ptr<GameInfo> gameInfo);

    std::shared_ptr<GameInfo> Info;
    float LeaveTime = 0;         // seconds since the stored LeaveTime, found at start
    bool isNewDay = false;
    std::int64_t LastDayData = 0; // the last day check (UTC ticks)
    bool HasSign = false;

    bool IsNewDay() const { return isNewDay; }
    int GameDay() const { return Info->GameDays; }
    float GetLeaveTime() const { return LeaveTime; }
    void SetPlayerTime(int value) { Info->GameTime += value; }

    // Each clock second: count it, stamp the leave time and look for a new day.
    void OnTimeChange();
    void SaveLeaveTime();
    void ChackDay();
    void RefreshDay();
    void RefreshLeaveTime();
};
