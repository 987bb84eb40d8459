#pragma once
// An upgradable item over its save record (level and rank), its item row and the level table:
// a level goes up one step at a time for coins, a rank (tier) caps the level and goes up
// separately. Ranks run 0 to MaxList length - 1; rank r allows levels up to MaxList[r].
#include "core/Enums.h"
#include "core/Events.h"
#include "core/config/ItemData.h"
#include "core/save/BaseItemInfo.h"

#include <string>
#include <vector>

class WorldModel;

class BaseItemModel {
public:
    virtual ~BaseItemModel() = default;

    int ID = 0; // 1001 car, 1002 to 1004 the weapons
    ConfigArray<int> MaxList;
    BaseItemInfo* Info = nullptr;
    const ItemData* Data = nullptr;
    Events LVEvt = Events::None;
    Events AdvancedEvt = Events::None;
    std::vector<float> Values;   // value at each level
    std::vector<float> Consumes; // coin price of the step from each level
    // The world whose wallet pays (null: nothing can be afforded).
    WorldModel* World = nullptr;

    void Init(int id, BaseItemInfo& info, Events lvEvt, Events advancedEvt);
    // Reads the item row and the value and price columns of the level table. A saved rank or
    // level outside the item's range is brought back into it (with a warning).
    void InitData();

    int LV() const { return Info->Lv; }
    void SetLV(int value) { Info->Lv = value; }
    int Rank() const { return Info->Rank; }
    std::string Name() const { return Data ? Data->Name : std::string(); }
    int NextRank() const;
    int MaxLv() const { return MaxList[Info->Rank]; }
    float Value() const { return At(Values, LV()); }
    float NextValue() const;
    float Consume() const { return At(Consumes, LV()); }
    float GetConsume(int lv) const { return At(Consumes, lv); }
    CurrencyType ConsumeType() const { return CurrencyType::Coin; }
    bool CanUp() const;
    bool IsMax() const { return LV() >= MaxLv(); }
    bool CanADUP() const { return Data && Data->CanADUP == 1; }
    // The level within the current rank.
    virtual int LocalLV() const;
    // The price of leaving the current rank.
    float AdvancedConsume() const { return Data ? Data->Consume[Info->Rank] : 0; }
    bool CanAdvanced() const;
    bool IsLastRank() const { return Rank() + 1 == static_cast<int>(MaxList.size()); }

    // One level up below the cap: announces LVEvt with [ID, hash], then LvUpCB. Takes no coins.
    virtual void AddLV();
    // One rank up (the level stays): announces AdvancedEvt with [ID, hash], then AdvancedCB.
    void Advanced();
    virtual void LvUpCB() {}
    virtual void AdvancedCB() {}

protected:
    // The model's identity in the level and rank events.
    int HashCode() const;

private:
    static float At(const std::vector<float>& list, int i);
};
