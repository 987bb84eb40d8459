#pragma once
// One magic cube: every activation is a level, and reaching a rank's cap moves it to the next
// rank at once; the rank chooses the size of its bonus.
#include "core/Enums.h"
#include "core/config/ItemData.h"
#include "core/save/BaseItemInfo.h"

#include <string>
#include <vector>

class MagicCubeItemModel {
public:
    int ID = 0; // 2001 to 2003
    BaseItemInfo* Info = nullptr;
    const ItemData* Data = nullptr;
    ConfigArray<int> MaxList;    // per rank, the level that reaches the next rank
    std::vector<float> ValueList; // per rank, the bonus
    AttributeType attributeType = AttributeType::GearAttack_Scale;

    // Reads the item row and the cube's bonus column (column 1 to 3 of the cube table). A saved
    // rank or level outside the cube's range is brought back into it (with a warning).
    void InitData(int id, BaseItemInfo& info, AttributeType attribute, int column);

    std::string Name() const { return Data ? Data->Name : std::string(); }
    std::string InfoStr() const { return Data ? Data->Info : std::string(); }
    AttributeType Attribute() const { return attributeType; }
    int LV() const { return Info->Lv; }
    int Rank() const { return Info->Rank; }
    int MaxLv() const { return MaxList[Info->Rank]; }
    bool IsMax() const { return LV() >= MaxLv(); }
    bool CanAdvanced() const;
    void Advanced() { ++Info->Rank; }
    float Value() const;
    int Consume() const { return 1; }
    bool CanUp() const { return true; }
    // One level up below the cap; at the cap of a rank that is not the last, one rank up too.
    void AddLV();
    // The level within the rank, the text "local level/local cap" and their ratio.
    int Index() const { return LV() - PreviousCap(); }
    std::string ScaleStr() const;
    float Progress() const;
    // The cube is not in its last rank.
    bool NeedAdvanced() const { return MaxLv() != MaxList.back(); }

private:
    int PreviousCap() const { return Rank() == 0 ? 0 : MaxList[Rank() - 1]; }
};
