#pragma once
// Research: one item per research row, joined into a prerequisite graph, and the saved levels.
// The attribute sums feed the evolve model.
#include "core/Enums.h"
#include "core/save/StudyInfo.h"
#include "progression/StudyItemModel.h"

#include <map>
#include <memory>
#include <vector>

class WorldModel;

class StudyModel {
public:
    StudyInfo* Info = nullptr;
    WorldModel* World = nullptr;
    std::vector<std::unique_ptr<StudyItemModel>> ItemList; // table order
    std::map<int, StudyItemModel*> ItemDictionary;

    // Builds the items and the graph. A prerequisite id without a row is left out of the graph
    // (with a warning); a saved level above an item's highest is brought back to it.
    void InitData();
    // Null for an id without a row.
    StudyItemModel* GetStudyItem(int id) const;
    // The saved level, 0 (and created) when missing.
    int GetLV(int id);
    void SetLV(int id, int value) { Info->ItemLevels[id] = value; }
    // No prerequisite (-1 first), or every listed item fully researched.
    bool IsItemUnlock(const ConfigArray<int>& conditionID) const;
    // Spends the item's price in diamonds, researches one level and announces the item.
    // Affordability and unlocking are the caller's to check.
    void StartStudy(int selectID);
    float GetAttributeValue(AttributeType type) const;
    // The first unlocked item not yet fully researched, else the last item (0 without items).
    int GetLastUnlockID() const;
};
