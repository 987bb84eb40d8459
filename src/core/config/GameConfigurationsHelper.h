#pragma once
// Builds configuration rows from text-table rows: each builder makes an empty row and pulls its
// fields in tag order, so the column order of a table is the tag order of its row type.
// LoadTables reads a whole folder of tables, <RowType>.tsv, one per table.
#include "core/config/ConfigFault.h"
#include "core/config/ConfigSourceMap.h"
#include "core/config/DataRow.h"
#include "core/config/GameConfigurations.h"

#include <string>
#include <vector>

class GameConfigurationsHelper {
public:
    template <class Row>
    static Row Get(DataRow& r) {
        Row row;
        for (const auto& field : Row::Fields()) std::visit([&](auto member) { r.Pull(row.*member); }, field.Ptr);
        return row;
    }

    static AreaConfigData GetAreaConfigData(DataRow& r) { return Get<AreaConfigData>(r); }
    static AttributeTypeData GetAttributeTypeData(DataRow& r) { return Get<AttributeTypeData>(r); }
    static CardProbabilityData GetCardProbabilityData(DataRow& r) { return Get<CardProbabilityData>(r); }
    static CarWeaponData GetCarWeaponData(DataRow& r) { return Get<CarWeaponData>(r); }
    static EffectInfo GetEffectInfo(DataRow& r) { return Get<EffectInfo>(r); }
    static EnemyData GetEnemyData(DataRow& r) { return Get<EnemyData>(r); }
    static EquipItemData GetEquipItemData(DataRow& r) { return Get<EquipItemData>(r); }
    static EquipValueData GetEquipValueData(DataRow& r) { return Get<EquipValueData>(r); }
    static FightGearData GetFightGearData(DataRow& r) { return Get<FightGearData>(r); }
    static GearCreatData GetGearCreatData(DataRow& r) { return Get<GearCreatData>(r); }
    static GearFuncData GetGearFuncData(DataRow& r) { return Get<GearFuncData>(r); }
    static InitGearData GetInitGearData(DataRow& r) { return Get<InitGearData>(r); }
    static ItemData GetItemData(DataRow& r) { return Get<ItemData>(r); }
    static LevelData GetLevelData(DataRow& r) { return Get<LevelData>(r); }
    static MagicCubeData GetMagicCubeData(DataRow& r) { return Get<MagicCubeData>(r); }
    static StudyItemData GetStudyItemData(DataRow& r) { return Get<StudyItemData>(r); }
    static TaskData GetTaskData(DataRow& r) { return Get<TaskData>(r); }
    static TaskTypeData GetTaskTypeData(DataRow& r) { return Get<TaskTypeData>(r); }
    static UpgradeData GetUpgradeData(DataRow& r) { return Get<UpgradeData>(r); }

    // Reads dir/<RowType>.tsv for every table into doc and notes where each row came from.
    // A missing file, a header that does not name the columns in tag order, a cell that cannot
    // be read or a row with more cells than columns is a fault. True when there were none.
    static bool LoadTables(const std::string& dir, GameConfigurations& doc, ConfigSourceMap& sources,
                           std::vector<ConfigFault>& faults);
};
