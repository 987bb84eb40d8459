/*
 * Answers row lookups and converts the document to and from protobuf bytes. For decoding,
 * TablesReader picks a table by its position in VisitTables, and that table's RowsReader puts
 * values into the row entered last, by position in Fields(). A table must be sized before its rows
 * are entered, and a row entered before its values arrive. Encoding goes through a JSON tree keyed
 * by names instead.
 */
#include "core/config/GameConfigurations.h"

#include "platform/ProtoCodec.h"

#include <memory>
#include <type_traits>

namespace {

using nlohmann::json;

// The result points into the vector, so it stays good only until the table is resized or replaced.
template <class Row, class Key>
const Row* FindFirst(const std::vector<Row>& rows, Key Row::*key, int value) {
    for (const Row& row : rows)
        if (row.*key == value) return &row;
    return nullptr;
}

// Table order is kept, which layouts depend on: their first row must be the main gear.
template <class Row, class Key>
std::vector<const Row*> FindAll(const std::vector<Row>& rows, Key Row::*key, int value) {
    std::vector<const Row*> found;
    for (const Row& row : rows)
        if (row.*key == value) found.push_back(&row);
    return found;
}

// The sign is tested before the cast, so -1 gives null and not a huge index. In a table of 3 rows,
// index 3 gives null too.
template <class Row>
const Row* At(const std::vector<Row>& rows, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[index] : nullptr;
}

// Puts a decoded document's values straight into the tables. The schema's fields are the row
// types' fields in the same order (a test holds the two together), so a row's value goes to its
// row type's field of the same index; a value of another kind than that field is refused.
class TableReader : public gc::ProtoCodec::Visitor {
public:
    // TablesReader owns its readers through this base type, so the destructor must be virtual.
    virtual ~TableReader() = default;
    // Must come before At: growing the vector later could move the rows and leave the reader's
    // current row dangling.
    virtual void Resize(int size) = 0;
    // The reader of the row at index; null past the rows made.
    virtual Visitor* At(int index) = 0;
};

// One reader serves a whole table: At moves row_ to the wanted row, and the values that follow go
// there.
template <class Row>
class RowsReader final : public TableReader {
public:
    explicit RowsReader(std::vector<Row>& rows) : rows_(rows) {}

    void Resize(int size) override { rows_.resize(static_cast<std::size_t>(size)); }
    // A negative index becomes a huge unsigned number, so the one comparison refuses it as well.
    Visitor* At(int index) override {
        if (static_cast<std::size_t>(index) >= rows_.size()) return nullptr;
        row_ = &rows_[static_cast<std::size_t>(index)];
        return this;
    }
    bool Value(int field, std::string_view, std::int32_t value) override { return Put(field, value); }
    bool Value(int field, std::string_view, float value) override { return Put(field, value); }
    bool Value(int field, std::string_view, bool value) override { return Put(field, value); }
    bool Value(int field, std::string_view, std::string&& value) override { return Put(field, std::move(value)); }
    // The list is wrapped in a ConfigArray first, because Put accepts only the exact type of the
    // field.
    bool Values(int field, std::string_view, std::vector<std::int32_t>&& values) override {
        return Put(field, ConfigArray<int>(std::move(values)));
    }
    bool Values(int field, std::string_view, std::vector<float>&& values) override {
        return Put(field, ConfigArray<float>(std::move(values)));
    }

private:
    // Needs a row chosen by At. False means an unknown field index or a type mismatch; nothing is
    // converted, so an int sent to a float field is refused and the field keeps its value.
    template <class V>
    bool Put(int field, V&& value) {
        const auto fields = Row::Fields();
        if (static_cast<std::size_t>(field) >= fields.size()) return false;
        return std::visit(
            [&](auto member) {
                auto& slot = row_->*member;
                // Decided at compile time for each field type, since the assignment would not
                // compile for some mismatched pairs.
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(slot)>, std::remove_cvref_t<V>>) {
                    slot = std::forward<V>(value);
                    return true;
                }
                return false;
            },
            fields[static_cast<std::size_t>(field)].Ptr);
    }

    std::vector<Row>& rows_;
    Row* row_ = nullptr;
};

// The document's own fields: one table each, in the order VisitTables gives them.
class TablesReader final : public gc::ProtoCodec::Visitor {
public:
    // Position in tables_ is the field index: m_AreaConfigData gets 0, m_AttributeTypeData 1. The
    // readers hold references into doc, which must outlive them.
    explicit TablesReader(GameConfigurations& doc) {
        GameConfigurations::VisitTables([&](auto table) {
            using Row = typename decltype(table)::RowType;
            tables_.push_back(std::make_unique<RowsReader<Row>>(doc.*table.Rows));
        });
    }

    bool List(int field, std::string_view, int size) override {
        if (static_cast<std::size_t>(field) >= tables_.size()) return false;
        tables_[static_cast<std::size_t>(field)]->Resize(size);
        return true;
    }
    Visitor* Enter(int field, std::string_view, int index) override {
        return static_cast<std::size_t>(field) < tables_.size() ? tables_[static_cast<std::size_t>(field)]->At(index)
                                                                : nullptr;
    }

private:
    std::vector<std::unique_ptr<TableReader>> tables_;
};

// Arrays are turned into vectors so that they become JSON arrays; the other fields are stored as
// they are.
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
// The key is Type, not the row's ID.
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

// Any rows already in out are dropped first, so pointers to them no longer hold.
bool GameConfigurations::Decode(std::string_view bytes, GameConfigurations& out, std::string& error) {
    out = GameConfigurations{};
    TablesReader tables(out);
    if (!gc::ProtoCodec::Read(MessageType, bytes, tables, error)) {
        // The reader writes straight into out, so a failed read may have filled part of it; this
        // removes the remains.
        out = GameConfigurations{};
        return false;
    }
    return true;
}

bool GameConfigurations::Encode(std::string& bytes, std::string& error) const {
    return gc::ProtoCodec::Encode(MessageType, ToJson(), bytes, error);
}

// An empty table still gets its key, with an empty array.
json GameConfigurations::ToJson() const {
    json tree = json::object();
    VisitTables([&](auto table) {
        json rows = json::array();
        for (const auto& row : this->*table.Rows) rows.push_back(RowToJson(row));
        tree[table.Field] = std::move(rows);
    });
    return tree;
}
