#pragma once
// The configuration document: every designer-tuned table of the game, decoded once at boot and
// read-only afterwards. Rows are kept where they are; models hold pointers to them. Lookups are
// linear scans, first match wins, and give null when nothing matches.
#include "core/config/AreaConfigData.h"
#include "core/config/AttributeTypeData.h"
#include "core/config/CardProbabilityData.h"
#include "core/config/CarWeaponData.h"
#include "core/config/EffectInfo.h"
#include "core/config/EnemyData.h"
#include "core/config/EquipItemData.h"
#include "core/config/EquipValueData.h"
#include "core/config/FightGearData.h"
#include "core/config/GearCreatData.h"
#include "core/config/GearFuncData.h"
#include "core/config/InitGearData.h"
#include "core/config/ItemData.h"
#include "core/config/LevelData.h"
#include "core/config/MagicCubeData.h"
#include "core/config/StudyItemData.h"
#include "core/config/TaskData.h"
#include "core/config/TaskTypeData.h"
#include "core/config/UpgradeData.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

struct GameConfigurations;

// One table of the document: its field name in the document, its row type's name and where the
// rows live.
template <class Row>
struct ConfigTable {
    using RowType = Row;
    const char* Field;
    const char* Name;
    std::vector<Row> GameConfigurations::*Rows;
};

struct GameConfigurations {
    std::vector<AreaConfigData> m_AreaConfigData;
    std::vector<AttributeTypeData> m_AttributeTypeData;
    std::vector<CardProbabilityData> m_CardProbabilityData;
    std::vector<CarWeaponData> m_CarWeaponData;
    std::vector<EffectInfo> m_EffectInfo;
    std::vector<EnemyData> m_EnemyData;
    std::vector<EquipItemData> m_EquipItemData;
    std::vector<EquipValueData> m_EquipValueData;
    std::vector<FightGearData> m_FightGearData;
    std::vector<GearCreatData> m_GearCreatData;
    std::vector<GearFuncData> m_GearFuncData;
    std::vector<InitGearData> m_InitGearData;
    std::vector<ItemData> m_ItemData;
    std::vector<LevelData> m_LevelData;
    std::vector<MagicCubeData> m_MagicCubeData;
    std::vector<StudyItemData> m_StudyItemData;
    std::vector<TaskData> m_TaskData;
    std::vector<TaskTypeData> m_TaskTypeData;
    std::vector<UpgradeData> m_UpgradeData;

    // The message type of the document in the compiled schema.
    static constexpr std::string_view MessageType = "gearcar.config.GameConfigurations";

    // First row by id.
    const ItemData* GetItemData(int ID) const;
    const FightGearData* GetFightGearData(int ID) const;
    const GearFuncData* GetGearFuncData(int FuncID) const;
    const GearCreatData* GetGearCreatData(int ID) const;
    const EnemyData* GetEnemyData(int Type) const;
    const EffectInfo* GetEffectInfo(int ID) const;
    const TaskData* GetTaskData(int Id) const;
    const TaskTypeData* GetTaskTypeData(int Id) const;
    // Every row with the key, in table order.
    std::vector<const AreaConfigData*> GetAreaConfigDatas(int MapID) const;
    std::vector<const InitGearData*> GetInitGearDatas(int ConfigID) const;
    std::vector<const CarWeaponData*> GetCarWeaponDatas(int WeaponType) const;
    // The row at a position (level index, item level, cube rank, card-draw rank, equipment
    // step); null past the end.
    const LevelData* GetLevelData(int index) const;
    const UpgradeData* GetUpgradeData(int lv) const;
    const MagicCubeData* GetMagicCubeData(int rank) const;
    const CardProbabilityData* GetCardProbabilityData(int rank) const;
    const EquipValueData* GetEquipValueData(int step) const;

    // Decodes a document (standard protobuf wire format). False, with the reason, when the
    // bytes are damaged or truncated inside a field; out is left empty then.
    static bool Decode(std::string_view bytes, GameConfigurations& out, std::string& error);
    // The document in the wire format.
    bool Encode(std::string& bytes, std::string& error) const;
    // The document as a tree keyed by the table and field names.
    nlohmann::json ToJson() const;

    // Calls f(ConfigTable<Row>) for each table, in tag order.
    template <class F>
    static void VisitTables(F&& f) {
        f(ConfigTable<AreaConfigData>{"m_AreaConfigData", "AreaConfigData", &GameConfigurations::m_AreaConfigData});
        f(ConfigTable<AttributeTypeData>{"m_AttributeTypeData", "AttributeTypeData", &GameConfigurations::m_AttributeTypeData});
        f(ConfigTable<CardProbabilityData>{"m_CardProbabilityData", "CardProbabilityData", &GameConfigurations::m_CardProbabilityData});
        f(ConfigTable<CarWeaponData>{"m_CarWeaponData", "CarWeaponData", &GameConfigurations::m_CarWeaponData});
        f(ConfigTable<EffectInfo>{"m_EffectInfo", "EffectInfo", &GameConfigurations::m_EffectInfo});
        f(ConfigTable<EnemyData>{"m_EnemyData", "EnemyData", &GameConfigurations::m_EnemyData});
        f(ConfigTable<EquipItemData>{"m_EquipItemData", "EquipItemData", &GameConfigurations::m_EquipItemData});
        f(ConfigTable<EquipValueData>{"m_EquipValueData", "EquipValueData", &GameConfigurations::m_EquipValueData});
        f(ConfigTable<FightGearData>{"m_FightGearData", "FightGearData", &GameConfigurations::m_FightGearData});
        f(ConfigTable<GearCreatData>{"m_GearCreatData", "GearCreatData", &GameConfigurations::m_GearCreatData});
        f(ConfigTable<GearFuncData>{"m_GearFuncData", "GearFuncData", &GameConfigurations::m_GearFuncData});
        f(ConfigTable<InitGearData>{"m_InitGearData", "InitGearData", &GameConfigurations::m_InitGearData});
        f(ConfigTable<ItemData>{"m_ItemData", "ItemData", &GameConfigurations::m_ItemData});
        f(ConfigTable<LevelData>{"m_LevelData", "LevelData", &GameConfigurations::m_LevelData});
        f(ConfigTable<MagicCubeData>{"m_MagicCubeData", "MagicCubeData", &GameConfigurations::m_MagicCubeData});
        f(ConfigTable<StudyItemData>{"m_StudyItemData", "StudyItemData", &GameConfigurations::m_StudyItemData});
        f(ConfigTable<TaskData>{"m_TaskData", "TaskData", &GameConfigurations::m_TaskData});
        f(ConfigTable<TaskTypeData>{"m_TaskTypeData", "TaskTypeData", &GameConfigurations::m_TaskTypeData});
        f(ConfigTable<UpgradeData>{"m_UpgradeData", "UpgradeData", &GameConfigurations::m_UpgradeData});
    }
};
