/*
 * Checks a loaded configuration document for values the game cannot work with and collects the
 * problems as pairs of a place and a message. Check runs the passes one after another; they report
 * through Fault for a row or TableFault for a whole table, and both append to faults_. A pass does
 * not stop at its first problem, so later tests must cope with data that has already been
 * reported. The resource configuration and the source map are optional: without the first, tests
 * that need it are skipped or use a built-in set; the second only improves the wording of places.
 */
#include "core/config/GameConfigurationsChecker.h"

#include "core/Const.h"
#include "platform/CharConv.h"
#include "platform/Paths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

namespace {

// Finds the table description by row type, which works because each row type has one table. The
// comparison is made at compile time, as descriptions of different row types cannot be assigned to
// each other.
template <class Row>
const ConfigTable<Row> TableOf() {
    ConfigTable<Row> found{};
    GameConfigurations::VisitTables([&](auto table) {
        if constexpr (std::is_same_v<typename decltype(table)::RowType, Row>) found = table;
    });
    return found;
}

template <class Row>
const std::vector<Row>& RowsOf(const GameConfigurations& doc) {
    return doc.*TableOf<Row>().Rows;
}

// The gear kinds that GearControl can make, by creation id.
constexpr int kMaxGearWeight = 1000000;
// Used in two ways: CheckCreations demands a row for each of these ids, and MakesGear accepts only
// these when there is no resource configuration.
const std::set<int> kCreationIDs = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 301, 302, 303, 304, 401, 402, 403};
// Creation ids that stand for a fight-gear slot or a car weapon: they are not always offered.
bool IsGatedCreation(int id) { return (id >= 301 && id <= 304) || (id >= 401 && id <= 403); }
// The function ids that function gears carry out; others do nothing when they fire.
const std::set<int> kFunctionIDs = {101, 201, 202, 301, 401, 501, 601, 602, 603, 604, 605, 606, 607, 608};
// Functions that run for Value1 seconds.
bool IsTimedFunction(int id) { return id == 201 || id == 606 || id == 607 || id == 608; }

// Items that must have a row: the four of kWeaponItems and the three of kCubeIDs.
const int kItemIDs[] = {1001, 1002, 1003, 1004, 2001, 2002, 2003};
const int kCubeIDs[] = {2001, 2002, 2003};
// The car item first, then its three weapons, with the WeaponType of each.
const std::pair<int, int> kWeaponItems[] = {{1001, 3}, {1002, 0}, {1003, 1}, {1004, 2}};
// A closed set: CheckAttributes demands a row for each id and refuses others.
const int kAttributeIDs[] = {101, 102, 201, 202, 203, 204, 205};
// The part of the attributes that research may raise; 101 and 102 are left out.
bool IsStudyAttribute(int id) { return id >= 201 && id <= 205; }
// Types run from 0 to 4, and the same digits end the Num_, Skin_ and Attribute_ columns of an
// area.
constexpr int kEnemyTypes = 5;
// Position of the special enemy in a level type's Enemys, counted from 0, so such a level type
// needs at least 5 templates.
constexpr int kSpecialTemplateIndex = 4;

// Each value must be above the one before: 5,10,10 fails at the third. Empty and single-value
// arrays pass, so callers test the size themselves.
bool StrictlyIncreasing(const ConfigArray<int>& values) {
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1]) return false;
    return true;
}

// The number must use up the whole text: "1.5" passes, while "12a" fails because parsing stops at
// the a. Empty text and values that are not finite are refused too.
bool IsDecimal(const std::string& text) {
    double value = 0;
    auto [end, ec] = gc::FromChars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::string Text(int value) { return std::to_string(value); }

} // namespace

// Seats are numbered from 1, row by row, so 1 is taken off before dividing. Neighbours are one
// step apart along a row or a column; a diagonal gives 2 and the same seat 0. With rows of 5,
// seats 5 and 6 would be at (0,4) and (1,0), 5 steps apart, and so not neighbours.
bool GameConfigurationsChecker::AreNeighbours(int a, int b) {
    if (a < 1 || b < 1 || a > SeatCount || b > SeatCount) return false;
    const int rowA = (a - 1) / SeatColumns, colA = (a - 1) % SeatColumns;
    const int rowB = (b - 1) / SeatColumns, colB = (b - 1) % SeatColumns;
    return std::abs(rowA - rowB) + std::abs(colA - colB) == 1;
}

// Both pointers may be null; the checks test them before use.
GameConfigurationsChecker::GameConfigurationsChecker(const GameConfigurations& doc, const ResourcesConfig* resources,
                                                     const ConfigSourceMap* sources)
    : doc_(doc), resources_(resources), sources_(sources) {}

// The row must be an element of the document's own table, not a copy, because its index is worked
// out from its address: the third row gives 2.
template <class Row>
void GameConfigurationsChecker::Fault(const Row& row, const char* field, const std::string& message) {
    const auto& rows = RowsOf<Row>(doc_);
    const auto index = static_cast<std::size_t>(&row - rows.data());
    const std::string table = TableOf<Row>().Name;
    // Columns count from 1 here, and 0 stands for a fault of the row as a whole.
    const int column = field ? FieldIndex<Row>(field) + 1 : 0;
    const std::string name = field ? field : "";
    // Without sources an empty map words the place, so the fault is still reported.
    faults_.push_back({sources_ ? sources_->Locate(table, index, column, name)
                                : ConfigSourceMap{}.Locate(table, index, column, name),
                       message});
}

// For problems that no single row can carry, such as a missing row. The place is the table's field
// name in the document, or the source file when the map knows one; that map is keyed by the
// table's Name, not its Field.
template <class Row>
void GameConfigurationsChecker::TableFault(const std::string& message) {
    std::string where = TableOf<Row>().Field;
    if (sources_)
        if (auto it = sources_->Tables.find(TableOf<Row>().Name); it != sources_->Tables.end()) where = it->second.File;
    faults_.push_back({where, message});
}

// Goes through the table in order and reports the later rows: if three rows share a key, the
// second and third each get a fault.
template <class Row, class Key>
void GameConfigurationsChecker::CheckUnique(Key Row::*key, const char* field) {
    std::set<Key> seen;
    for (const Row& row : RowsOf<Row>(doc_))
        if (!seen.insert(row.*key).second)
            Fault(row, field, Text(row.*key) + " is used by an earlier row too (the first one would always win)");
}

// The list is cleared first, so the check can be run again without old faults piling up. Faults
// come out in the order of the passes below.
std::vector<ConfigFault> GameConfigurationsChecker::Check() {
    faults_.clear();
    // The range tests further on can miss a NaN, since a comparison such as NaN <= 0 is false;
    // this pass reports it.
    CheckFiniteNumbers();
    // These keys must each name one row. AreaConfigData, InitGearData and CarWeaponData are not
    // listed, because there several rows share a key on purpose.
    CheckUnique(&ItemData::ID, "ID");
    CheckUnique(&FightGearData::ID, "ID");
    CheckUnique(&GearFuncData::FuncID, "FuncID");
    CheckUnique(&GearCreatData::ID, "ID");
    CheckUnique(&EnemyData::Type, "Type");
    CheckUnique(&EffectInfo::ID, "ID");
    CheckUnique(&TaskData::Id, "Id");
    CheckUnique(&TaskTypeData::Id, "Id");
    CheckUnique(&AttributeTypeData::ID, "ID");
    CheckUnique(&StudyItemData::ID, "ID");
    CheckLevels();
    CheckItems();
    CheckCreations();
    CheckFunctions();
    CheckFightGears();
    CheckLayouts();
    CheckAreas();
    CheckEnemies();
    CheckAttributes();
    CheckStudy();
    CheckWeaponNames();
    CheckOtherTables();
    CheckResources();
    return faults_;
}

// Goes through the field lists rather than naming columns, so a float column added to a row type's
// Fields() is covered without a change here.
void GameConfigurationsChecker::CheckFiniteNumbers() {
    GameConfigurations::VisitTables([&](auto table) {
        for (const auto& row : doc_.*table.Rows) {
            for (const auto& field : std::remove_cvref_t<decltype(row)>::Fields()) {
                // Stays true for ints and strings, which are not tested. An array gets one fault
                // however many of its values are bad.
                bool finite = true;
                std::visit(
                    [&](auto member) {
                        const auto& value = row.*member;
                        using T = std::remove_cvref_t<decltype(value)>;
                        if constexpr (std::is_same_v<T, float>) finite = std::isfinite(value);
                        if constexpr (std::is_same_v<T, ConfigArray<float>>)
                            finite = std::all_of(value.begin(), value.end(), [](float v) { return std::isfinite(v); });
                    },
                    field.Ptr);
                if (!finite) Fault(row, field.Name, "not a finite number");
            }
        }
    });
}

void GameConfigurationsChecker::CheckLevels() {
    const auto& levels = doc_.m_LevelData;
    // Indexes start at 0, so the highest one needs one row more than its number. Extra rows are
    // allowed and are checked like the rest.
    if (static_cast<int>(levels.size()) < Const::MaxLevelIndex + 1)
        TableFault<LevelData>("needs a row for every level index 0 to " + Text(Const::MaxLevelIndex) + ", has " +
                              Text(static_cast<int>(levels.size())));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = levels[i];
        // The index starts at 0 and the ID at 1, so row index 0 must hold ID 1. CheckFightGears
        // relies on this when it tests LevelID against the number of rows.
        if (level.ID != static_cast<int>(i) + 1)
            Fault(level, "ID", "the level in row " + Text(static_cast<int>(i) + 1) + " must have ID " +
                                   Text(static_cast<int>(i) + 1) + " (IDs count the rows from 1)");
        if (level.GroupID < 1) Fault(level, "GroupID", "chapters are numbered from 1");
        if (level.StepID < 1) Fault(level, "StepID", "steps are numbered from 1");
        if (level.Name.empty()) Fault(level, "Name", "the level needs a name");
        if (!gc::Paths::IsSafeResourcePath(level.MapName)) Fault(level, "MapName", "not a map scenery name");
        if (resources_ && !resources_->GetLevelConfig(level.LevelType))
            Fault(level, "LevelType", "ResourcesConfig has no LevelConfigs entry " + Text(level.LevelType));
        // Only the existence of the map's rows is tested here; CheckAreas looks at what they hold.
        // The layout below is split in the same way with CheckLayouts.
        if (doc_.GetAreaConfigDatas(level.MapID).empty())
            Fault(level, "MapID", "map " + Text(level.MapID) + " has no rows in AreaConfigData");
        if (doc_.GetInitGearDatas(level.InitGearID).empty())
            Fault(level, "InitGearID", "layout " + Text(level.InitGearID) + " has no rows in InitGearData");
        const std::pair<const char*, const ConfigArray<float>*> boxes[] = {
            {"Reward1", &level.Reward1}, {"Reward2", &level.Reward2}, {"Reward3", &level.Reward3}};
        // The size is tested first, so the two amounts are read only when there are exactly two.
        for (const auto& [field, reward] : boxes)
            if (reward->size() != 2 || (*reward)[0] < 0 || (*reward)[1] < 0)
                Fault(level, field, "a reward box is two amounts of 0 or more: coins,diamonds");
    }
}

void GameConfigurationsChecker::CheckItems() {
    for (int id : kItemIDs)
        if (!doc_.GetItemData(id)) TableFault<ItemData>("item " + Text(id) + " is missing");
    // The highest level cap among the weapon items, or -1 when none of them has a row. Levels
    // index UpgradeData directly from 0, so a cap of 50 needs 51 rows.
    int topLevel = -1;
    for (const auto& [id, weaponType] : kWeaponItems) {
        const ItemData* item = doc_.GetItemData(id);
        // A missing item was reported by the loop above, so it is passed over here.
        if (!item) continue;
        if (static_cast<int>(item->MaxLv.size()) < Const::MaxWeaponRank || !StrictlyIncreasing(item->MaxLv) ||
            item->MaxLv[0] < 0)
            Fault(*item, "MaxLv",
                  "needs " + Text(Const::MaxWeaponRank) + " increasing level caps, one per car rank");
        // The price list may be longer than the caps, but not shorter.
        if (item->Consume.size() < item->MaxLv.size()) Fault(*item, "Consume", "needs one price per rank");
        topLevel = std::max(topLevel, item->MaxLv.back());
    }
    // Compared without adding 1, so a cap of the largest int cannot overflow.
    if (topLevel >= 0 && doc_.m_UpgradeData.size() <= static_cast<std::size_t>(topLevel))
        TableFault<UpgradeData>("needs a row for every item level 0 to " + Text(topLevel) + ", has " +
                                Text(static_cast<int>(doc_.m_UpgradeData.size())));
    // The cubes share MagicCubeData, one column each, so the table must reach the rank count of
    // the cube with the most caps.
    std::size_t cubeRanks = 0;
    for (int id : kCubeIDs) {
        const ItemData* cube = doc_.GetItemData(id);
        if (!cube) continue;
        // The empty test comes first because the last one reads the first cap. As the caps
        // increase, a first cap of 1 or more covers the others too.
        if (cube->MaxLv.empty() || !StrictlyIncreasing(cube->MaxLv) || cube->MaxLv[0] < 1)
            Fault(*cube, "MaxLv", "a magic cube needs at least one increasing rank cap of 1 or more");
        cubeRanks = std::max(cubeRanks, cube->MaxLv.size());
    }
    // With no cube ranks this is false, so the message never names a rank of -1. Ten ranks need
    // rows 0 to 9.
    if (doc_.m_MagicCubeData.size() < cubeRanks)
        TableFault<MagicCubeData>("needs a row for every cube rank 0 to " + Text(static_cast<int>(cubeRanks) - 1));
    // Stops at the shorter of the two, so a short table is not read past its end and rows beyond
    // the last rank are not tested.
    for (std::size_t i = 0; i < std::min(cubeRanks, doc_.m_MagicCubeData.size()); ++i) {
        const MagicCubeData& row = doc_.m_MagicCubeData[i];
        const std::pair<const char*, const ConfigArray<float>*> cubes[] = {
            {"Cube1", &row.Cube1}, {"Cube2", &row.Cube2}, {"Cube3", &row.Cube3}};
        for (const auto& [field, values] : cubes)
            if (values->empty() || (*values)[0] < 0) Fault(row, field, "needs the cube's bonus at this rank");
    }
    for (const ItemData& item : doc_.m_ItemData)
        if (item.CanADUP != 0 && item.CanADUP != 1) Fault(item, "CanADUP", "must be 0 or 1");
}

// CheckCreations and CheckLayouts both ask here, so they agree on which ids make a gear. With
// resources, an id outside kCreationIDs can be accepted.
bool GameConfigurationsChecker::MakesGear(int creatID) const {
    // With the resource configuration its creation ranges decide; without it, the game's own set.
    return resources_ ? resources_->Gears.CreationOf(creatID) != nullptr : kCreationIDs.contains(creatID);
}

void GameConfigurationsChecker::CheckCreations() {
    for (int id : kCreationIDs)
        if (!doc_.GetGearCreatData(id)) TableFault<GearCreatData>("creation " + Text(id) + " is missing");
    // Set once some row can be offered at any time, so that a draw is not left without a
    // candidate.
    bool alwaysOffered = false;
    for (const GearCreatData& row : doc_.m_GearCreatData) {
        if (!MakesGear(row.ID)) Fault(row, "ID", "the board makes no gear from creation id " + Text(row.ID));
        if (row.Price < 0) Fault(row, "Price", "a price cannot be negative");
        if (row.MaxNum < 1) Fault(row, "MaxNum", "must allow at least one gear");
        // The board draws offers with whole-number weights, so a weight must fit one with room to add up.
        if (!(row.NormalWeight >= 0 && row.NormalWeight <= kMaxGearWeight))
            Fault(row, "NormalWeight", "a weight must be a number from 0 to " + Text(kMaxGearWeight));
        if (!(row.HighWeight >= 0 && row.HighWeight <= kMaxGearWeight))
            Fault(row, "HighWeight", "a weight must be a number from 0 to " + Text(kMaxGearWeight));
        // An ungated gear allowed on as many places as all the board and ready seats together
        // cannot reach its limit by filling them, and a weight of 1 or more in both columns keeps
        // it in either draw.
        if (!IsGatedCreation(row.ID) && row.MaxNum >= SeatCount + ReadySeatCount && row.NormalWeight >= 1 &&
            row.HighWeight >= 1)
            alwaysOffered = true;
    }
    if (!alwaysOffered)
        TableFault<GearCreatData>("needs a row that can always be offered: not 301-304 or 401-403, MaxNum of at least " +
                                  Text(SeatCount + ReadySeatCount) + " and both weights 1 or more");
}

// Checks that each known function has a row and that its parameters can work. What Value1 to
// Value4 stand for depends on FuncID, so the tests below go by function.
void GameConfigurationsChecker::CheckFunctions() {
    for (int id : kFunctionIDs)
        if (!doc_.GetGearFuncData(id)) TableFault<GearFuncData>("function " + Text(id) + " is missing");
    for (const GearFuncData& row : doc_.m_GearFuncData) {
        // The row is still tested further, so its other problems show up in the same run.
        if (!kFunctionIDs.contains(row.FuncID))
            Fault(row, "FuncID", "function gears do nothing with function id " + Text(row.FuncID));
        if (row.BaseSpeed <= 0) Fault(row, "BaseSpeed", "a function gear must charge: BaseSpeed above 0");
        if (!gc::Paths::IsSafeResourcePath(row.GearImage)) Fault(row, "GearImage", "not a picture name");
        if (!gc::Paths::IsSafeResourcePath(row.MainImage)) Fault(row, "MainImage", "not a picture name");
        // For these functions Value1 is the running time. Functions 201 and 606 also need a boost
        // in Value2, and 607 and 608 a time between hits in Value3.
        if (IsTimedFunction(row.FuncID) && row.Value1 <= 0) Fault(row, "Value1", "the running time must be above 0");
        if ((row.FuncID == 201 || row.FuncID == 606) && row.Value2 <= 0)
            Fault(row, "Value2", "the boost must be above 0");
        if ((row.FuncID == 607 || row.FuncID == 608) && row.Value3 <= 0)
            Fault(row, "Value3", "the time between two hits must be above 0");
        // Function 401 is not in the timed group: its Value1 is an attack interval and its life in
        // seconds is in Value3.
        if (row.FuncID == 401 && row.Value1 <= 0) Fault(row, "Value1", "the drone's attack interval must be above 0");
        if (row.FuncID == 401 && row.Value3 < 1) Fault(row, "Value3", "the drone lives at least 1 second");
        // A factor of 0.4 or 1 passes; 0 and 1.2 are refused.
        if (row.FuncID == 603 && (row.Value2 <= 0 || row.Value2 > 1))
            Fault(row, "Value2", "the frost speed factor is above 0 and at most 1");
        if (row.FuncID == 603 && row.Value3 <= 0) Fault(row, "Value3", "the frost time must be above 0");
        // The ground functions keep their tick interval in Value2 and their duration in Value4.
        if ((row.FuncID == 604 || row.FuncID == 605) && row.Value2 <= 0)
            Fault(row, "Value2", "the time between two ground ticks must be above 0");
        if ((row.FuncID == 604 || row.FuncID == 605) && row.Value4 <= 0)
            Fault(row, "Value4", "the ground lasts longer than 0 seconds");
    }
}

void GameConfigurationsChecker::CheckFightGears() {
    const int levels = static_cast<int>(doc_.m_LevelData.size());
    for (const FightGearData& row : doc_.m_FightGearData) {
        if (row.ID < 1) Fault(row, "ID", "fight gear ids start at 1 (0 is an empty slot)");
        if (!doc_.GetGearFuncData(row.FuncID)) Fault(row, "FuncID", "function " + Text(row.FuncID) + " is not in GearFuncData");
        // With 30 levels, 30 passes and 31 does not. This stands for a real lookup because
        // CheckLevels requires the IDs to count the rows from 1.
        if (row.LevelID < 1 || row.LevelID > levels)
            Fault(row, "LevelID", "must be the ID of a level (1 to " + Text(levels) + ")");
        if (row.Name.empty()) Fault(row, "Name", "the fight gear needs a name");
    }
}

// Groups the rows by layout, then checks each layout by itself.
void GameConfigurationsChecker::CheckLayouts() {
    std::map<int, std::vector<const InitGearData*>> layouts;
    // Rows are added in table order, so the front of a group is its first row in the table. A
    // group exists only once a row is added, so front() has something to return.
    for (const InitGearData& row : doc_.m_InitGearData) layouts[row.ConfigID].push_back(&row);
    for (const auto& [configID, rows] : layouts) {
        if (rows.front()->CreatID != 0)
            Fault(*rows.front(), "CreatID", "a layout starts with its main gear (CreatID 0)");
        // Starts empty for each layout, so two layouts may use the same seat.
        std::set<int> seats;
        for (const InitGearData* row : rows) {
            // Only seats on the board are remembered, so a seat out of range gets the range fault
            // alone and never a duplicate fault too.
            if (row->SeatID < 1 || row->SeatID > SeatCount)
                Fault(*row, "SeatID", "the board's seats are 1 to " + Text(SeatCount));
            else if (!seats.insert(row->SeatID).second)
                Fault(*row, "SeatID", "seat " + Text(row->SeatID) + " already holds a gear of this layout");
            // The main gear is not made from a creation row, so there is nothing to look up for
            // it.
            if (row->CreatID == 0) continue;
            if (!doc_.GetGearCreatData(row->CreatID) || !MakesGear(row->CreatID))
                Fault(*row, "CreatID", "creation " + Text(row->CreatID) + " is not in GearCreatData");
            else if (row->CreatID >= 301 && row->CreatID <= 304)
                Fault(*row, "CreatID", "a layout cannot hold a fight-gear slot's gear (the slot may be empty)");
        }
    }
    // The first level's guided tutorial numbers the gears from the layout on: it expects the
    // main gear alone, next to seat 8 where the first gear is dragged.
    const LevelData* first = doc_.GetLevelData(0);
    // Without levels there is no first layout to test.
    if (!first) return;
    const auto rows = doc_.GetInitGearDatas(first->InitGearID);
    // The count is tested first, so rows[0] is read only when there is exactly one row.
    if (rows.size() != 1 || rows[0]->CreatID != 0 || !AreNeighbours(rows[0]->SeatID, 8)) {
        // CheckLevels has already reported a layout without rows, and there is no row here to
        // attach a fault to.
        if (rows.empty()) return;
        Fault(*rows[0], "SeatID", "the first level's layout must be the main gear alone, on a seat next to seat 8");
    }
}

// Checks the form of each id, then that each level using this area's map can supply the enemy. An
// id can be reported once for each such level, since level types have their own templates.
void GameConfigurationsChecker::CheckEnemyIDs(const AreaConfigData& area, const char* skinField,
                                              const ConfigArray<int>& ids) {
    for (int id : ids) {
        // Whole division gives the template: 2003 is template 2 with skin 3, while 999 gives 0 and
        // is refused, as are negative ids.
        if (id / 1000 < 1) {
            Fault(area, skinField, "enemy id " + Text(id) + " is not template * 1000 + skin");
            continue;
        }
        if (!resources_) continue;
        for (const LevelData& level : doc_.m_LevelData) {
            // An area whose map no level uses passes this part untested.
            if (level.MapID != area.MapID) continue;
            const LevelConfig* config = resources_->GetLevelConfig(level.LevelType);
            // A null config means an unknown level type, which CheckLevels reports on the level
            // itself.
            if (config && !config->GetEnemy(id))
                Fault(area, skinField,
                      "enemy id " + Text(id) + " names template " + Text(id / 1000) + ", but level type " +
                          Text(level.LevelType) + " has " + Text(static_cast<int>(config->Enemys.size())) + " templates");
        }
    }
}

// Checks the building or open-area data, the spawn timings, the five regular enemy groups and,
// last, the special enemies.
void GameConfigurationsChecker::CheckAreas() {
    for (const AreaConfigData& area : doc_.m_AreaConfigData) {
        const bool hasBuild = area.BuildName != "0";
        if (hasBuild && !gc::Paths::IsSafeResourcePath(area.BuildName))
            Fault(area, "BuildName", "\"0\" for an open area, else a building template name");
        if (hasBuild && area.HP <= 0) Fault(area, "HP", "a building needs hit points");
        // The size is tested before the values are read. Both intervals must be above 0, but the
        // decrease may be 0, which keeps the pace steady.
        if (area.CreatTime.size() != 3 || area.CreatTime[0] <= 0 || area.CreatTime[1] <= 0 || area.CreatTime[2] < 0)
            Fault(area, "CreatTime", "three spawn timings: start interval,shortest interval,decrease per second");
        if (area.Coin < 0 || area.CoinReward < 0 || area.DiamondReward < 0)
            Fault(area, "Coin", "coins and rewards cannot be negative");
        // Adds up the regular enemies of the five groups, for the open-area test after the loop.
        int regular = 0;
        for (int t = 0; t < kEnemyTypes; ++t) {
            const std::string digit = Text(t);
            // Columns are found by a name built at run time and used without a null test, so
            // AreaConfigData must keep Num_0 to Num_4 as ints, with matching Skin_ and Attribute_
            // arrays.
            const int num = *FindField<int>(area, "Num_" + digit);
            // A count of 0 or less means the group is not used, so its ids and values may be left
            // empty.
            if (num <= 0) continue;
            regular += num;
            const std::string skin = "Skin_" + digit, attribute = "Attribute_" + digit;
            const auto& ids = *FindField<ConfigArray<int>>(area, skin);
            const auto& values = *FindField<ConfigArray<float>>(area, attribute);
            // Fault takes a C string, so the name is taken from the field list, where it is held
            // for good.
            const char* skinName = AreaConfigData::Fields()[FieldIndex<AreaConfigData>(skin)].Name;
            const char* attributeName = AreaConfigData::Fields()[FieldIndex<AreaConfigData>(attribute)].Name;
            if (ids.empty()) Fault(area, skinName, "a group of " + Text(num) + " enemies needs enemy ids");
            CheckEnemyIDs(area, skinName, ids);
            if (values.size() != 2 || values[0] < 0 || values[1] <= 0)
                Fault(area, attributeName, "two values: damage,hit points (hit points above 0)");
        }
        // Any group can meet the need: three enemies in Num_2 alone are enough. The fault is
        // placed on Num_0 because no single column is to blame.
        if (!hasBuild && regular < 1)
            Fault(area, "Num_0", "an open area ends when its enemies are dead: it needs at least one");
        // Special enemies use the same Skin_4 and Attribute_4 columns as the fifth regular group.
        // When both are in use, the columns are tested twice and one mistake can be reported
        // twice.
        if (area.SpecialNum > 0) {
            if (area.Skin_4.empty()) Fault(area, "Skin_4", "special enemies need enemy ids");
            CheckEnemyIDs(area, "Skin_4", area.Skin_4);
            if (area.Attribute_4.size() != 2 || area.Attribute_4[1] <= 0)
                Fault(area, "Attribute_4", "two values: damage,hit points (hit points above 0)");
            if (area.SpecialCreatTime <= 0) Fault(area, "SpecialCreatTime", "the time between specials must be above 0");
            for (const LevelData& level : doc_.m_LevelData) {
                const LevelConfig* config = resources_ ? resources_->GetLevelConfig(level.LevelType) : nullptr;
                // Four templates have indexes 0 to 3, so a size of 4 still lacks the special one.
                if (level.MapID == area.MapID && config && config->Enemys.size() <= kSpecialTemplateIndex)
                    Fault(area, "SpecialNum", "level type " + Text(level.LevelType) + " has no special enemy template");
            }
        }
    }
}

// The first loop finds types without a row, the second finds rows with a type out of range or a
// number that is not above 0.
void GameConfigurationsChecker::CheckEnemies() {
    for (int t = 0; t < kEnemyTypes; ++t)
        if (!doc_.GetEnemyData(t)) TableFault<EnemyData>("enemy type " + Text(t) + " has no row");
    for (const EnemyData& row : doc_.m_EnemyData) {
        if (row.Type < 0 || row.Type >= kEnemyTypes) Fault(row, "Type", "enemy types are 0 to 4");
        if (row.AttRange <= 0) Fault(row, "AttRange", "must be above 0");
        if (row.AttSpeed <= 0) Fault(row, "AttSpeed", "must be above 0");
        if (row.MoveSpeed <= 0) Fault(row, "MoveSpeed", "must be above 0");
    }
}

void GameConfigurationsChecker::CheckAttributes() {
    // Collects the ids seen, so that one pass over the table is enough to find the missing ones
    // afterwards.
    std::set<int> present;
    for (const AttributeTypeData& row : doc_.m_AttributeTypeData) {
        present.insert(row.ID);
        if (std::find(std::begin(kAttributeIDs), std::end(kAttributeIDs), row.ID) == std::end(kAttributeIDs))
            Fault(row, "ID", Text(row.ID) + " is not an attribute");
        if (row.Name.empty()) Fault(row, "Name", "the attribute needs a name");
    }
    for (int id : kAttributeIDs)
        if (!present.contains(id)) TableFault<AttributeTypeData>("attribute " + Text(id) + " has no row");
}

// Checks each research item by itself, then follows the prerequisites to find loops.
void GameConfigurationsChecker::CheckStudy() {
    std::map<int, const StudyItemData*> byID;
    // The map is filled before any test, so a prerequisite may stand further down the table. For a
    // repeated ID emplace keeps the first row.
    for (const StudyItemData& row : doc_.m_StudyItemData) byID.emplace(row.ID, &row);
    for (const StudyItemData& row : doc_.m_StudyItemData) {
        if (!IsStudyAttribute(row.Attribute)) Fault(row, "Attribute", "research raises one of the attributes 201 to 205");
        // The two arrays run in parallel: three prices need three values.
        if (row.Consume.empty() || row.Consume.size() != row.AttributeValue.size())
            Fault(row, "AttributeValue", "needs one value per level, as many as the prices in Consume");
        if (std::any_of(row.Consume.begin(), row.Consume.end(), [](int c) { return c < 0; }))
            Fault(row, "Consume", "a price cannot be negative");
        // An empty list does not count as no prerequisite; -1 must be written out. The early exit
        // also keeps the next line from reading an element that is not there.
        if (row.ConditionID.empty()) {
            Fault(row, "ConditionID", "-1 for no prerequisite, else the ids of the prerequisites");
            continue;
        }
        if (row.ConditionID[0] == -1) {
            if (row.ConditionID.size() != 1) Fault(row, "ConditionID", "-1 (no prerequisite) stands alone");
            continue;
        }
        // The item's own id is refused along with unknown ids.
        for (int id : row.ConditionID)
            if (!byID.contains(id) || id == row.ID)
                Fault(row, "ConditionID", "prerequisite " + Text(id) + " is not another research item");
    }
    // An item in a prerequisite loop can never be unlocked.
    std::map<int, int> state; // 1 on the current path, 2 done
    // Walks the prerequisites depth first and gives true when it meets an item still on the
    // current path. If 1 needs 2, 2 needs 3 and 3 needs 1, the walk from 1 comes back to 1 and
    // true is passed up. An item that merely leads into a loop gives true as well. It is a
    // std::function so that it can call itself.
    std::function<bool(int)> inLoop = [&](int id) {
        // The reference stays valid while deeper calls add entries, because std::map does not move
        // its elements.
        auto& s = state[id];
        if (s == 1) return true;
        // This item has been walked already; a loop below it was passed up to whoever walked it
        // first.
        if (s == 2) return false;
        s = 1;
        bool loop = false;
        // The walk ends at an unknown id, an empty list or -1. Below, an item that names itself is
        // passed over, as the tests above have reported it.
        if (auto it = byID.find(id); it != byID.end() && !it->second->ConditionID.empty() &&
                                     it->second->ConditionID[0] != -1)
            for (int before : it->second->ConditionID)
                if (before != id && byID.contains(before) && inLoop(before)) loop = true;
        s = 2;
        return loop;
    };
    for (const StudyItemData& row : doc_.m_StudyItemData) {
        // Each row needs a fresh walk. With old marks kept, the other members of a loop would
        // count as done and only the first one would be reported.
        state.clear();
        if (inLoop(row.ID)) Fault(row, "ConditionID", "its prerequisites lead back to it");
    }
}

// Compares the number of CarWeaponData rows of each weapon type with the number of ranks its item
// has.
void GameConfigurationsChecker::CheckWeaponNames() {
    for (const auto& [id, weaponType] : kWeaponItems) {
        const ItemData* item = doc_.GetItemData(id);
        // If the item is missing, the standard number of ranks is used, so the names are still
        // checked.
        const std::size_t ranks = item ? item->MaxLv.size() : static_cast<std::size_t>(Const::MaxWeaponRank);
        if (doc_.GetCarWeaponDatas(weaponType).size() < ranks)
            TableFault<CarWeaponData>("weapon type " + Text(weaponType) + " needs a name for each of its " +
                                      Text(static_cast<int>(ranks)) + " ranks");
    }
    for (const CarWeaponData& row : doc_.m_CarWeaponData) {
        // These are the four types paired with items in kWeaponItems.
        if (row.WeaponType < 0 || row.WeaponType > 3) Fault(row, "WeaponType", "weapon types are 0 to 3");
        if (row.Name.empty()) Fault(row, "Name", "the rank needs a name");
    }
}

// Checks the card chances, the equipment items and the tasks.
void GameConfigurationsChecker::CheckOtherTables() {
    for (const CardProbabilityData& row : doc_.m_CardProbabilityData) {
        if (row.MaxExp < 0) Fault(row, "MaxExp", "cannot be negative");
        const std::pair<const char*, float> chances[] = {{"Value0", row.Value0}, {"Value1", row.Value1},
                                                         {"Value2", row.Value2}, {"Value3", row.Value3},
                                                         {"Value4", row.Value4}, {"Value5", row.Value5}};
        // Chances are fractions: 0.25 passes, 25 does not. The range is written as a negated test
        // so that NaN, which fails both comparisons, is refused too.
        for (const auto& [column, chance] : chances)
            if (!(chance >= 0 && chance <= 1)) Fault(row, column, "must be a chance from 0 to 1");
    }
    // A new save holds three items per slot, each built from the slot's rows in order.
    int slotRows[3] = {0, 0, 0};
    for (const EquipItemData& row : doc_.m_EquipItemData) {
        // The hundreds digit gives the slot: 203 / 100 is 2, so it counts for slot index 1. An id
        // outside 100 to 399 is reported and counts for no slot.
        if (row.ID / 100 < 1 || row.ID / 100 > 3) Fault(row, "ID", "equipment ids are 1xx, 2xx or 3xx");
        else ++slotRows[row.ID / 100 - 1];
        if (row.Rank < 0 || row.Rank > 2) Fault(row, "Rank", "grades are 0 rare, 1 epic or 2 legendary");
        const std::string id = Text(row.ID);
        // Item 203 needs the columns Value_203 and Card_203, so a new equipment id also needs new
        // fields in EquipValueData.
        if (FieldIndex<EquipValueData>("Value_" + id) < 0 || FieldIndex<EquipValueData>("Card_" + id) < 0)
            Fault(row, "ID", "EquipValueData has no Value_" + id + " and Card_" + id + " columns");
        // The two arrays are read side by side, so they must have the same length.
        if (row.EffectLv.size() != row.EffectID.size()) Fault(row, "EffectID", "one effect per level in EffectLv");
        for (int effect : row.EffectID)
            if (!doc_.GetEffectInfo(effect)) Fault(row, "EffectID", "effect " + Text(effect) + " is not in EffectInfo");
    }
    // Counts rows after the whole table has been read, since the rows of a slot may stand anywhere
    // in it.
    for (int slot = 0; slot < 3; ++slot)
        if (slotRows[slot] < 3)
            TableFault<EquipItemData>("slot " + Text(slot) + " needs at least 3 equipment rows (ids " + Text(slot + 1) +
                                      "xx), one per saved item");
    // Task Ids equal the row index and start at 0, unlike level IDs, which start at 1.
    for (std::size_t i = 0; i < doc_.m_TaskData.size(); ++i)
        if (doc_.m_TaskData[i].Id != static_cast<int>(i))
            Fault(doc_.m_TaskData[i], "Id", "tasks run in row order: row " + Text(static_cast<int>(i)) + " must have Id " +
                                                Text(static_cast<int>(i)));
    for (const TaskData& row : doc_.m_TaskData) {
        if (!doc_.GetTaskTypeData(row.TaskType)) Fault(row, "TaskType", "task type " + Text(row.TaskType) + " is missing");
        if (row.RewardType != 0 && row.RewardType != 1) Fault(row, "RewardType", "0 coins or 1 diamonds");
        // The amount is stored as text, so a wrong entry would not be caught when the document is
        // decoded.
        if (!IsDecimal(row.RewardNum)) Fault(row, "RewardNum", "must be a number");
    }
}

// Checks the resource configuration against this document. No table row is involved, so faults are
// added directly with the asset file's name as the place.
void GameConfigurationsChecker::CheckResources() {
    if (!resources_) return;
    const std::string where = ResourcesConfig::AssetFile;
    if (resources_->CurrencyIcons.size() < 2) faults_.push_back({where, "CurrencyIcons needs the coin and diamond icons"});
    if (resources_->CurrencyNames.size() < 2) faults_.push_back({where, "CurrencyNames needs the coin and diamond names"});
    const std::vector<int>& rewards = resources_->ResourcesRewards;
    // Two amounts are needed, and the range applies to all entries, including those after the
    // second.
    if (rewards.size() < 2 || std::any_of(rewards.begin(), rewards.end(), [](int n) { return n < 0 || n > 1000000; }))
        faults_.push_back({where, "ResourcesRewards needs the coin and diamond amounts, each from 0 to 1000000"});
    const GearKinds& gears = resources_->Gears;
    // Value is read as a function id only for creations of kind Func; ranges of other kinds are
    // passed over.
    for (const GearCreation& range : gears.Creations)
        if (range.kind == GearCreation::Kind::Func && !doc_.GetGearFuncData(static_cast<int>(range.Value)))
            faults_.push_back({where, "GearKinds.Creations " + Text(range.First) + "-" + Text(range.Last) +
                                          " makes function " + Text(static_cast<int>(range.Value)) +
                                          ", which GearFuncData lacks"});
    // The templates are keyed by function id, so each key must have a row in GearFuncData.
    for (const auto& [id, path] : gears.FuncGearTemplates)
        if (!doc_.GetGearFuncData(id))
            faults_.push_back({where, "GearKinds.FuncGearTemplates names function " + Text(id) + ", which GearFuncData lacks"});
}
