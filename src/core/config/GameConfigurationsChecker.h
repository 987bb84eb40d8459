#pragma once
// Checks that a configuration is complete: every id that one table or the game's code refers to
// exists, the positional tables are long enough, counts and values are usable. Each fault names
// where it is (file, line and column when a source map is given).
#include "core/config/ConfigFault.h"
#include "core/config/ConfigSourceMap.h"
#include "core/config/GameConfigurations.h"
#include "core/config/ResourcesConfig.h"

#include <string>
#include <vector>

class GameConfigurationsChecker {
public:
    // The board: game seats with IDs 1 to SeatCount in a grid of SeatColumns columns, numbered
    // row by row from the top left, and the ready seats below it.
    static constexpr int SeatColumns = 5;
    static constexpr int SeatCount = 20;
    static constexpr int ReadySeatCount = 3;
    // Whether two game seats touch horizontally or vertically.
    static bool AreNeighbours(int seatA, int seatB);

    // resources and sources may be null: the checks that need the resources are skipped, and
    // faults name table, row and field instead of file, line and column.
    GameConfigurationsChecker(const GameConfigurations& doc, const ResourcesConfig* resources,
                              const ConfigSourceMap* sources);

    std::vector<ConfigFault> Check();

private:
    template <class Row>
    void Fault(const Row& row, const char* field, const std::string& message);
    template <class Row>
    void TableFault(const std::string& message);
    template <class Row, class Key>
    void CheckUnique(Key Row::*key, const char* field);

    void CheckFiniteNumbers();
    void CheckLevels();
    void CheckItems();
    void CheckCreations();
    // Whether the board makes a gear from the creation id.
    bool MakesGear(int creatID) const;
    void CheckFunctions();
    void CheckFightGears();
    void CheckLayouts();
    void CheckAreas();
    void CheckEnemies();
    void CheckAttributes();
    void CheckStudy();
    void CheckWeaponNames();
    void CheckOtherTables();
    void CheckResources();
    void CheckEnemyIDs(const AreaConfigData& area, const char* skinField, const ConfigArray<int>& ids);

    const GameConfigurations& doc_;
    const ResourcesConfig* resources_;
    const ConfigSourceMap* sources_;
    std::vector<ConfigFault> faults_;
};
