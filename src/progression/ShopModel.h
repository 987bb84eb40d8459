#pragma once
// The shop: daily use counters of the rewarded offers (back to 0 on the first start of a day and
// at every midnight while the game runs), and the card-draw level with the draw weights of each
// level. The free-resources offer gives, a few times a day, the amount of coins or diamonds that
// the resources asset names (ResourcesRewards); a currency with no amount there has no offer.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "core/config/CardProbabilityData.h"
#include "core/config/LevelData.h"
#include "core/save/ShopInfo.h"
#include "progression/CardItemModel.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class ShopModel {
public:
    ShopModel() = default;
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;
    ~ShopModel();

    // info must outlive the model.
    void Init(ShopInfo* info);

    ShopInfo* Info = nullptr;
    CardItemModel Card;
    std::vector<CardProbabilityData> CardDatas;
    std::vector<LevelData> lVDatas;
    // Per card level: the six draw chances, and the same × 10000 as whole weights.
    std::vector<std::array<int, 6>> Weights;
    std::vector<std::array<float, 6>> Probabilitys;
    int CurrentShowIndex = 0;

    // The weights of the current card level (a level past the table reads as the last one).
    std::span<const int> Weight() const;

    int CardOpenNum() const { return Info->CardOpenNum; }
    void SetCardOpenNum(int value) { Info->CardOpenNum = value; }
    // Counts num opened cards, raises the card level once per card, then announces the draw.
    void AddCardNum(int num);
    void GetCardReward() { SetCardOpenNum(0); }

    // The day's uses of an offer; a name never used reads (and is stored) as 0.
    int GetUseNum(const std::string& name);
    void AddUseNum(const std::string& name);
    int GetDayFreeNum(CurrencyType) const { return 3; }
    // The offer's amount of a currency (0: that currency has no offer).
    int GetRewardNum(CurrencyType type) const;
    // The key of the offer's daily counter: one counter for both currencies.
    std::string GetSaveKey(CurrencyType) const { return {}; }
    // The currency has an offer and the day's free uses are not spent.
    bool CanShowResources(CurrencyType type);
    // The first currency whose offer can be shown now (also kept in CurrentShowIndex), or -1.
    int GetResourcesType();
    // Every daily counter back to 0.
    void RefreshInfo();

private:
    void OnNewDay(const EvtParam&) { RefreshInfo(); }
    EvtCallback newDayCb_;
};
