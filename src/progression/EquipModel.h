#pragma once
// Equipment in three slots, collected as cards. Every EquipRefreshTime seconds of play (time away
// counts) an offer of up to three random items that are not full is made, each with a number of
// cards to take. The running game creates no equipment model.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "core/Events.h"
#include "core/save/EquipInfo.h"
#include "progression/EquipItemModel.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class EquipModel {
public:
    // Whether a tutorial sequence is running; while one is, a refresh makes the tutorial's fixed
    // offer. Set by the tutorial once it exists; empty reads as no tutorial.
    static inline std::function<bool()> IsTutorialShowing;
    // Whether the equipment tutorial is still to be shown (the player record's flag).
    static bool IsEquipTutorialPending();

    EquipModel() = default;
    EquipModel(const EquipModel&) = delete;
    EquipModel& operator=(const EquipModel&) = delete;
    ~EquipModel();

    // info must outlive the model.
    void Init(EquipInfo* info);

    EquipInfo* Info = nullptr;
    std::map<EquipType, std::vector<std::unique_ptr<EquipItemModel>>> EquipItems;
    std::map<int, EquipItemModel*> EquipDictionary;
    // Per grade (0 rare, 1 epic, 2 legendary): the items that are not full, the draw pool.
    std::array<std::vector<EquipItemModel*>, 3> ItemPool;
    bool IsTimePause = false;

    // Seconds until the next offer.
    int SleepTime() const;
    void SetTimeState(bool isPause) { IsTimePause = isPause; }
    void SetTime(int time);

    void RefreshEquipCards();
    // A new offer of up to num distinct items.
    void GetSomeShard(int num);
    // Draws num items and gives each one card; items that were not owned are appended to newShard
    // once. Returns the drawn items.
    std::vector<EquipItemModel*> GetSomeShard(int num, std::vector<EquipItemModel*>& newShard, int special);
    // Draws num items without giving cards and marks the ones not owned as new.
    std::vector<EquipItemModel*> GetSpecialShard(int num, int special);
    // A random item of the pool of grade bestIndex, or by grade weight when bestIndex is -1 or
    // that pool is empty; null when every pool is empty. The very first draw is the first rare item.
    EquipItemModel* GetRandomSkinShard(int bestIndex);

    // The cards of offer index are taken.
    void GetSelectEquipCards(int index);
    int EnableCardNum() const;

    bool IsNew(EquipType equipType, int id) const;
    void CleanNew(EquipType equipType);
    void AddNew(const std::vector<EquipItemModel*>& items);

    void SelectEquip(const EquipItemModel& model);
    void SelectEquip(EquipType equipType, int index) { Info->CurrentEquipIndex[equipType] = index; }
    int CurrentIndex(EquipType equipType) const;
    EquipItemModel* CurrentItem(EquipType equipType) const;

    bool HasCanAdvancedItem(EquipType equipType) const;
    void AdvancedAllItem(EquipType equipType);
    void RemoveItemByPool(EquipItemModel* item);

    const std::vector<EquipItemModel*>& CurrentSelectEquip() const { return currentSelectEquip; }
    const std::vector<int>& CurrentCardNum() const { return currentCardNum; }

    // "Root|Card|CanExtract": 1 when the equipment tutorial is over and the player has the
    // diamonds of the next paid refresh (RefreshCardConsume by the number of untaken offers).
    void RefreshCardRedPoint() const;

private:
    void InitItems();
    void AddOffer(EquipItemModel* item, int cards);
    void OnTimeChange(const EvtParam&) { SetTime(1); }
    void OnOfflineBack(const EvtParam& p);
    void OnCurrencyChange(const EvtParam& p);
    void OnLaterInit(const EvtParam&) { RefreshCardRedPoint(); }

    std::vector<EquipItemModel*> currentSelectEquip;
    std::vector<int> currentCardNum;
    std::vector<std::pair<Events, EvtCallback>> listeners_;
};
