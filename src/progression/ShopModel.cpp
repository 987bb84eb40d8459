/*
 * Ties the shop to its save record, derives draw weights from the configured chances and limits
 * the daily offers. Init must come before the other methods, since they read Info unchecked. It
 * clears the daily counters on the first start of a day, then listens for OnNewDay; the destructor
 * removes that listener because it is bound to this object.
 */
#include "progression/ShopModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"

#include <algorithm>

ShopModel::~ShopModel() {
    if (newDayCb_) EvtDispatcher::RemoveListener(Events::OnNewDay, newDayCb_);
}

void ShopModel::Init(ShopInfo* info) {
    Info = info;
    CardDatas = DataContral::ExcleData().m_CardProbabilityData;
    lVDatas = DataContral::ExcleData().m_LevelData;
    Card.Init(&Info->Card);
    Weights.clear();
    Probabilitys.clear();
    for (const CardProbabilityData& row : CardDatas) {
        const std::array<float, 6> chances = {row.Value0, row.Value1, row.Value2, row.Value3, row.Value4, row.Value5};
        std::array<int, 6> weights{};
        // Float arithmetic, as the chances are stored: 0.35 gives 3500, not 3499.
        std::transform(chances.begin(), chances.end(), weights.begin(),
                       [](float chance) { return static_cast<int>(chance * 10000.0f); });
        Probabilitys.push_back(chances);
        Weights.push_back(weights);
    }
    if (DataContral::Game && DataContral::Game->IsNewDay()) RefreshInfo();
    newDayCb_ = EvtCallback::Bind(this, &ShopModel::OnNewDay);
    EvtDispatcher::AddListener(Events::OnNewDay, newDayCb_);
}

std::span<const int> ShopModel::Weight() const {
    if (Weights.empty()) return {};
    // The negative rank is raised to 0 before the cast; cast first, it would become a huge index
    // and pick the last row.
    return Weights[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Card.Rank(), 0)), 0, Weights.size() - 1)];
}

void ShopModel::AddCardNum(int num) {
    SetCardOpenNum(CardOpenNum() + num);
    for (int i = 0; i < num; ++i) Card.AddLV();
    // Sent once for the whole batch, after the levels are raised.
    EvtDispatcher::Trigger(Events::OnExtractCard);
}

int ShopModel::GetUseNum(const std::string& name) { return Info->UseNum[name]; }

void ShopModel::AddUseNum(const std::string& name) { Info->UseNum[name] += 1; }

int ShopModel::GetRewardNum(CurrencyType type) const {
    const std::vector<int>& rewards = DataContral::Config.ResourcesRewards;
    const auto index = static_cast<std::size_t>(type);
    // A currency beyond the list or with a negative amount has no offer.
    return index < rewards.size() ? std::max(rewards[index], 0) : 0;
}

bool ShopModel::CanShowResources(CurrencyType type) {
    // With 3 free uses, counts 0 to 2 pass and 3 does not.
    return GetRewardNum(type) > 0 && GetUseNum(GetSaveKey(type)) < GetDayFreeNum(type);
}

int ShopModel::GetResourcesType() {
    CurrentShowIndex = -1;
    // Coins are tried first, so diamonds appear only when coins cannot be shown.
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Diamond})
        if (CanShowResources(type)) {
            CurrentShowIndex = static_cast<int>(type);
            break;
        }
    return CurrentShowIndex;
}

// Removed names read as 0 again through GetUseNum.
void ShopModel::RefreshInfo() { Info->UseNum.clear(); }
