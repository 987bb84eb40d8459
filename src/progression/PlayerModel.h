#pragma once
// The live view of the player's record: the one world, the named counters and the redeemed
// codes. Built once at boot; it builds the whole progression tree.
#include "core/save/PlayerInfo.h"
#include "progression/TaskModel.h"
#include "progression/WorldModel.h"

#include <memory>
#include <string>
#include <vector>

class PlayerModel {
public:
    // Builds world 1 over the first world record (a record without one gets a fresh world) and,
    // on the first start of a day, makes the daily redeem codes available again.
    explicit PlayerModel(std::shared_ptr<PlayerInfo> data);

    std::shared_ptr<PlayerInfo> Data;
    std::vector<std::unique_ptr<WorldModel>> WorldModels;
    // The task chain; only built by InitTask (the boot does not).
    std::unique_ptr<TaskModel> Task;

    // The world's late init.
    void LaterInit();
    // The named counter, created at 0; IsAdd counts one up first.
    int GetEventNum(const std::string& evtName, bool IsAdd);
    int GetCustomInfo(const std::string& evtName);
    void AddCustomInfo(const std::string& evtName);
    // The record of a redeem code, added when the code was never redeemed.
    CDKEYConfig& GetSDKEY(const std::string& key, bool isDayRefresh);
    // Builds the task chain over the player's task record.
    void InitTask();
};
