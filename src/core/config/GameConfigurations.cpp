#include "core/config/GameConfigurations.h"

#include "platform/ProtoCodec.h"

#include <type_traits>

namespace {

using nlohmann::json;

template <class Row, class Key>
const Row* FindFirst(const std::vector<Row>& rows, Key Row::*key, int value) {
    for (const Row& row : rows)
        if (row.*key == value) return &row;
    return nullptr;
}

template <class Row, class Key>
std::vector<const Row*> FindAll(const std::vector<Row>& rows, Key Row::*key, int value) {
    std::vector<const Row*> found;
    for (const Row& row : rows)
        if (row.*key == value) found.push_back(&row);
    return found;
}

template <class Row>
const Row* At(const std::vector<Row>& rows, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[index] : nullptr;
}

template <class T>
bool ReadValue(const json& j, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        if (!j.is_number_integer()) return false;
        const auto v = j.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!j.is_number()) return false;
        out = j.get<float>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
    } else {
        if (!j.is_array()) return false;
        using E = std::remove_cvref_t<decltype(out[0])>;
        std::vector<E> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadValue(j[i], values[i])) return false;
        out = T(std::move(values));
    }
    return true;
}

template <class Row>
bool RowFromJson(const json& j, Row& row, const std::string& where, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    for (const auto& field : Row::Fields()) {
        auto it = j.find(field.Name);
        if (it == j.end()) continue;
        const bool ok = std::visit([&](auto member) { return ReadValue(*it, row.*member); }, field.Ptr);
        if (!ok) {
            error = where + "." + field.Name + ": wrong kind of value";
            return false;
        }
    }
    return true;
}

template <class Row>
json RowToJson(const Row& row) {
    json j = json::object();
    for (const auto& field : Row::Fields()) {
        std::visit(
            [&](auto member) {
                const auto& value = row.*member;
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, ConfigArray<int>> || std::is_same_v<T, ConfigArray<float>>)
                    j[field.Name] = value.ToVector();
                else
                    j[field.Name] = value;
            },
            field.Ptr);
    }
    return j;
}

} // namespace

const ItemData* GameConfigurations::GetItemData(int ID) const { return FindFirst(m_ItemData, &ItemData::ID, ID); }
const FightGearData* GameConfigurations::GetFightGearData(int ID) const {
    return FindFirst(m_FightGearData, &FightGearData::ID, ID);
}
const GearFuncData* GameConfigurations::GetGearFuncData(int FuncID) const {
    return FindFirst(m_GearFuncData, &GearFuncData::FuncID, FuncID);
}
const GearCreatData* GameConfigurations::GetGearCreatData(int ID) const {
    return FindFirst(m_GearCreatData, &GearCreatData::ID, ID);
}
const EnemyData* GameConfigurations::GetEnemyData(int Type) const {
    return FindFirst(m_EnemyData, &EnemyData::Type, Type);
}
const EffectInfo* GameConfigurations::GetEffectInfo(int ID) const {
    return FindFirst(m_EffectInfo, &EffectInfo::ID, ID);
}
const TaskData* GameConfigurations::GetTaskData(int Id) const { return FindFirst(m_TaskData, &TaskData::Id, Id); }
const TaskTypeData* GameConfigurations::GetTaskTypeData(int Id) const {
    return FindFirst(m_TaskTypeData, &TaskTypeData::Id, Id);
}

std::vector<const AreaConfigData*> GameConfigurations::GetAreaConfigDatas(int MapID) const {
    return FindAll(m_AreaConfigData, &AreaConfigData::MapID, MapID);
}
std::vector<const InitGearData*> GameConfigurations::GetInitGearDatas(int ConfigID) const {
    return FindAll(m_InitGearData, &InitGearData::ConfigID, ConfigID);
}
std::vector<const CarWeaponData*> GameConfigurations::GetCarWeaponDatas(int WeaponType) const {
    return FindAll(m_CarWeaponData, &CarWeaponData::WeaponType, WeaponType);
}

const LevelData* GameConfigurations::GetLevelData(int index) const { return At(m_LevelData, index); }
const UpgradeData* GameConfigurations::GetUpgradeData(int lv) const { return At(m_UpgradeData, lv); }
const MagicCubeData* GameConfigurations::GetMagicCubeData(int rank) const { return At(m_MagicCubeData, rank); }
const CardProbabilityData* GameConfigurations::GetCardProbabilityData(int rank) const {
    return At(m_CardProbabilityData, rank);
}
const EquipValueData* GameConfigurations::GetEquipValueData(int step) const { return At(m_EquipValueData, step); }

bool GameConfigurations::Decode(std::string_view bytes, GameConfigurations& out, std::string& error) {
    out = GameConfigurations{};
    json tree;
    if (!gc::ProtoCodec::Decode(MessageType, bytes, tree, error) || !FromJson(tree, out, error)) {
        out = GameConfigurations{};
        return false;
    }
    return true;
}

bool GameConfigurations::Encode(std::string& bytes, std::string& error) const {
    return gc::ProtoCodec::Encode(MessageType, ToJson(), bytes, error);
}

json GameConfigurations::ToJson() const {
    json tree = json::object();
    VisitTables([&](auto table) {
        json rows = json::array();
        for (const auto& row : this->*table.Rows) rows.push_back(RowToJson(row));
        tree[table.Field] = std::move(rows);
    });
    return tree;
}

bool GameConfigurations::FromJson(const json& tree, GameConfigurations& out, std::string& error) {
    if (!tree.is_object()) {
        error = "GameConfigurations: expected an object";
        return false;
    }
    bool ok = true;
    VisitTables([&](auto table) {
        auto it = tree.find(table.Field);
        if (!ok || it == tree.end()) return;
        if (!it->is_array()) {
            error = std::string(table.Field) + ": expected a list of rows";
            ok = false;
            return;
        }
        auto& rows = out.*table.Rows;
        rows.resize(it->size());
        for (std::size_t i = 0; ok && i < rows.size(); ++i)
            ok = RowFromJson((*it)[i], rows[i], std::string(table.Field) + "[" + std::to_string(i) + "]", error);
    });
    return ok;
}
