#pragma once
// The live view of the player's record: the one world, the named counters and the redeemed
// codes. Built once at boot; it builds the whole progression tree: the world, the task chain, the
// shop and the equipment.
#include "core/save/PlayerInfo.h"
#include "progression/EquipModel.h"
#include "progression/ShopModel.h"
#include "progression/TaskModel.h"
#include "progression/WorldModel.h"

#include <memory>
#include <string>
#include <vector>

class PlayerModel {
public:
    // Named counters of the player's progress that tasks read: the highest level number cleared
    // and the zombies killed.
    static constexpr const char* PassLevelKey = "PassLevel";
    static constexpr const char* KillKey = "Kill";

    // Builds world 1 over the first world record (a record without one gets a fresh world), the
    // shop and the equipment over their records and, on the first start of a day,
    // makes the daily redeem codes available again.
    explicit PlayerModel(std::shared_ptr<PlayerInfo> data);

    std::shared_ptr<PlayerInfo> Data;
    std::vector<std::unique_ptr<WorldModel>> WorldModels;
    std::unique_ptr<TaskModel> Task;
    std::unique_ptr<ShopModel> Shop;
    std::unique_ptr<EquipModel> Equip;

    // The world's late init, then the task chain (its tasks read the finished model tree).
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
