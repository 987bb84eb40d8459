/*
 * Builds the progression tree over one shared save record and gives access to its counters and
 * redeem codes. The constructor creates the world, shop and equipment; LaterInit must follow,
 * because Task stays null until then.
 */
#include "progression/PlayerModel.h"

#include "core/DataContral.h"
#include "platform/Log.h"

PlayerModel::PlayerModel(std::shared_ptr<PlayerInfo> data) : Data(std::move(data)) {
    // A saved empty world list replaces the default one; the game needs its one world.
    if (Data->WorldInfos.empty()) {
        gc::Log::Warning("the player record holds no world; a new one is started");
        Data->WorldInfos.emplace_back();
    }
    // The check above guarantees at least one entry, so index 0 exists.
    WorldModels.push_back(std::make_unique<WorldModel>(1, Data->WorldInfos[0]));
    WorldModels[0]->InitData();
    Shop = std::make_unique<ShopModel>();
    Shop->Init(&Data->shopInfo);
    Equip = std::make_unique<EquipModel>();
    Equip->Init(&Data->equipInfo);
    if (DataContral::Game && DataContral::Game->IsNewDay())
        for (CDKEYConfig& code : Data->CDKEYList)
            if (code.IsDayRefresh) code.hasReward = false;
}

void PlayerModel::LaterInit() {
    WorldModels[0]->LaterInit();
    InitTask();
}

int PlayerModel::GetEventNum(const std::string& evtName, bool IsAdd) {
    // operator[] stores a missing name as 0, so even a plain read adds it to the record; a first
    // call with IsAdd returns 1.
    int& count = Data->EventNum[evtName];
    if (IsAdd) ++count;
    return count;
}

int PlayerModel::GetCustomInfo(const std::string& evtName) { return Data->CustomInfo[evtName]; }

void PlayerModel::AddCustomInfo(const std::string& evtName) { ++Data->CustomInfo[evtName]; }

CDKEYConfig& PlayerModel::GetSDKEY(const std::string& key, bool isDayRefresh) {
    // isDayRefresh counts only for a code not yet listed; a known code keeps its stored flag.
    for (CDKEYConfig& code : Data->CDKEYList)
        if (code.Key == key) return code;
    CDKEYConfig& code = Data->CDKEYList.emplace_back();
    code.Key = key;
    code.IsDayRefresh = isDayRefresh;
    return code;
}

void PlayerModel::InitTask() { Task = std::make_unique<TaskModel>(&Data->taskInfo); }
