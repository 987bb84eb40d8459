/*
 * Owns the equipment items, the pools they are drawn from and the current card offer. Init builds
 * the items from the save record and tables, pools those that are not full, restores the offer and
 * then starts listening. Refreshing replaces the offer, and taking a place sets its card count to
 * 0. The offer lives in two lists here and two in the save record, which must change together.
 * Draws share the saved GainTime counter, and items that become full leave their pool.
 */
#include "progression/EquipModel.h"

#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/ToolManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progression/PlayerModel.h"
#include "progression/RedPointNames.h"
#include "progression/RedPointTree.h"

#include <algorithm>

namespace {

constexpr EquipType kTypes[] = {EquipType::MainWeapon, EquipType::Tactical, EquipType::Clothing};

// The tutorial's offer: items and their cards.
constexpr std::pair<int, int> kTutorialOffer[] = {{101, 10}, {102, 11}, {203, 9}};

// Cards of an offered item by the drawn band of CardNumWeights.
int CardsOfBand(int band) {
    switch (band) {
    case 0: return gc::Random::RangeInclusive(6, 10);
    case 1: return gc::Random::RangeInclusive(11, 15);
    default: return gc::Random::RangeInclusive(16, 20);
    }
}

// The current world has at least num diamonds (no world: none).
bool EnoughDiamonds(int num) {
    // Testing the player first matters, because CurrentWorld is only asked for once one is loaded.
    return DataContral::Player && DataContral::CurrentWorld().IsCurrencyEnough(CurrencyType::Diamond, static_cast<float>(num));
}

} // namespace

// Static, so an item can ask it while it is still being constructed. Without player data nothing
// is pending.
bool EquipModel::IsEquipTutorialPending() { return DataContral::playerData && DataContral::playerData->ShowEquipTutorial; }

EquipModel::~EquipModel() {
    // The callbacks are bound to this object, so they are removed with the exact pairs Init
    // stored.
    for (const auto& [evt, cb] : listeners_) EvtDispatcher::RemoveListener(evt, cb);
}

// Meant to run once per model: items, pools, offer and listeners are all appended, so a second
// call would double them.
void EquipModel::Init(EquipInfo* info) {
    Info = info;
    InitItems();
    const std::pair<Events, EvtCallback> listeners[] = {
        {Events::OnTimeChange, EvtCallback::Bind(this, &EquipModel::OnTimeChange)},
        {Events::OnOfflineBack, EvtCallback::Bind(this, &EquipModel::OnOfflineBack)},
        {Events::OnCurrencyChange, EvtCallback::Bind(this, &EquipModel::OnCurrencyChange)},
        {Events::OnLaterInit, EvtCallback::Bind(this, &EquipModel::OnLaterInit)},
    };
    for (const auto& [evt, cb] : listeners) {
        EvtDispatcher::AddListener(evt, cb);
        listeners_.emplace_back(evt, cb);
    }
}

void EquipModel::InitItems() {
    const auto& rows = DataContral::ExcleData().m_EquipItemData;
    for (EquipType type : kTypes) {
        auto saved = Info->EquipItems.find(type);
        if (saved == Info->EquipItems.end()) continue;
        std::vector<const EquipItemData*> typeRows;
        // Slot value 1 takes the rows with ids 200 to 299.
        for (const EquipItemData& row : rows)
            if (row.ID / 100 == static_cast<int>(type) + 1) typeRows.push_back(&row);
        std::vector<BaseItemInfo>& records = saved->second;
        if (records.size() > typeRows.size())
            gc::Log::Warning("EquipModel: " + std::to_string(records.size()) + " saved items of slot " +
                             std::to_string(static_cast<int>(type)) + " but only " + std::to_string(typeRows.size()) +
                             " equipment rows; the extra items are left out");
        // Records and rows pair up by position, so the order of a slot's rows in the table decides
        // which item a saved record belongs to.
        const std::size_t n = std::min(records.size(), typeRows.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The item keeps a pointer into records, so that vector must not be resized while the
            // items exist.
            auto item = std::make_unique<EquipItemModel>(static_cast<int>(i), &records[i], typeRows[i], this);
            // The dictionary and the pools hold plain pointers; EquipItems owns the objects.
            EquipDictionary[item->ID()] = item.get();
            EquipItems[type].push_back(std::move(item));
        }
    }
    for (EquipType type : kTypes)
        for (const auto& item : EquipItems[type]) {
            // A full item can take no more cards, so it never enters a pool.
            if (item->IsFull()) continue;
            const int grade = static_cast<int>(item->GradeType);
            if (grade >= 0 && grade < static_cast<int>(ItemPool.size())) ItemPool[static_cast<std::size_t>(grade)].push_back(item.get());
        }
    // The saved offer; an id that is not an item reads as an empty place.
    for (std::size_t i = 0; i < Info->CurrentSelectEquip.size(); ++i) {
        auto it = EquipDictionary.find(Info->CurrentSelectEquip[i]);
        // A null place is kept rather than skipped, so the offer's positions still match the saved
        // lists.
        currentSelectEquip.push_back(it == EquipDictionary.end() ? nullptr : it->second);
        currentCardNum.push_back(i < Info->CurrentCardNum.size() ? Info->CurrentCardNum[i] : 0);
    }
    // Writing the counts back gives both count lists one entry per offered place, which
    // GetSelectEquipCards relies on when it checks only one length.
    Info->CurrentCardNum = currentCardNum;
}

// The saved number counts up while this one counts down: 30 elapsed out of 100 leaves 70. Nothing
// limits it, so a long absence can take it below 0.
int EquipModel::SleepTime() const { return Const::EquipRefreshTime - Info->SleepTime; }

void EquipModel::SetTime(int time) {
    // While paused, the time is dropped and not made up later, including time spent offline.
    if (!IsTimePause) Info->SleepTime += time;
}

void EquipModel::OnOfflineBack(const EvtParam& p) {
    if (p.empty()) return;
    // Only a float payload is accepted, and fractions are cut off: 59.9 adds 59.
    if (const float* seconds = std::any_cast<float>(&p[0])) SetTime(static_cast<int>(*seconds));
}

void EquipModel::OnCurrencyChange(const EvtParam& p) {
    const CurrencyType* type = p.empty() ? nullptr : std::any_cast<CurrencyType>(&p[0]);
    // The red point depends on being able to pay in diamonds, so other currencies cannot change
    // it.
    if (type && *type == CurrencyType::Diamond) RefreshCardRedPoint();
}

void EquipModel::RefreshEquipCards() {
    Info->SleepTime = 0;
    // The hook may be unset, in which case the normal random offer is made.
    if (IsTutorialShowing && IsTutorialShowing()) {
        currentSelectEquip.clear();
        currentCardNum.clear();
        Info->CurrentSelectEquip.clear();
        Info->CurrentCardNum.clear();
        for (const auto& [id, cards] : kTutorialOffer) {
            auto it = EquipDictionary.find(id);
            AddOffer(it == EquipDictionary.end() ? nullptr : it->second, cards);
        }
    } else {
        GetSomeShard(3);
    }
    // Must follow the new offer, because the price step comes from the cards still waiting.
    RefreshCardRedPoint();
    EvtDispatcher::Trigger(Events::OnEquipSleepOver);
}

void EquipModel::AddOffer(EquipItemModel* item, int cards) {
    currentSelectEquip.push_back(item);
    currentCardNum.push_back(cards);
    // Saves -1 for a missing item; when loaded, an id that matches no item becomes a null place
    // again.
    Info->CurrentSelectEquip.push_back(item ? item->ID() : -1);
    Info->CurrentCardNum.push_back(cards);
}

void EquipModel::GetSomeShard(int num) {
    currentSelectEquip.clear();
    currentCardNum.clear();
    Info->CurrentSelectEquip.clear();
    Info->CurrentCardNum.clear();
    std::size_t total = 0;
    for (const auto& pool : ItemPool) total += pool.size();
    // With two items left in the pools and three wanted, n is 2; otherwise the loop would search
    // forever for a third distinct item.
    const int n = std::min(static_cast<int>(total), num);
    while (static_cast<int>(currentSelectEquip.size()) < n) {
        EquipItemModel* item = GetRandomSkinShard(-1);
        // Offered items must differ, so a repeat is drawn again. Each try still raises GainTime.
        if (!item || std::find(currentSelectEquip.begin(), currentSelectEquip.end(), item) != currentSelectEquip.end())
            continue;
        AddOffer(item, CardsOfBand(ToolManager::GetIndexByWeight(Const::CardNumWeights)));
    }
}

// Draws cards and adds them to the items at once. An item may appear several times in the result,
// once per card, while newShard gets each newly owned item once.
std::vector<EquipItemModel*> EquipModel::GetSomeShard(int num, std::vector<EquipItemModel*>& newShard, int special) {
    std::vector<EquipItemModel*> drawn;
    for (int i = 0; i < num; ++i) {
        EquipItemModel* item = GetRandomSkinShard(special);
        if (!item) continue;
        // Has to be read before AddLV, which makes the item owned.
        const bool wasOwned = item->LV() > 0;
        // May take a full item out of its pool, so later draws in this loop cannot return it.
        item->AddLV();
        if (!wasOwned && std::find(newShard.begin(), newShard.end(), item) == newShard.end()) newShard.push_back(item);
        drawn.push_back(item);
    }
    return drawn;
}

// Only draws and marks items as new; no levels are added here. The returned list can hold the same
// item more than once.
std::vector<EquipItemModel*> EquipModel::GetSpecialShard(int num, int special) {
    std::vector<EquipItemModel*> drawn;
    for (int i = 0; i < num; ++i)
        if (EquipItemModel* item = GetRandomSkinShard(special)) drawn.push_back(item);
    std::vector<EquipItemModel*> notOwned;
    for (EquipItemModel* item : drawn)
        if (item->LV() == 0) notOwned.push_back(item);
    AddNew(notOwned);
    return drawn;
}

// Picks an item from the wanted grade's pool, or from a weighted random grade when that grade is
// out of range or empty. Returns null when no grade with a weight has items left.
EquipItemModel* EquipModel::GetRandomSkinShard(int bestIndex) {
    const int g = Info->GainTime;
    // Counted even when the draw ends in null, and kept in the save record, so the special first
    // draw cannot come back in a later run.
    Info->GainTime += 1;
    // The very first draw is the first rare item (when there is one left to draw).
    if (g == 0 && !ItemPool[0].empty()) return ItemPool[0].front();
    const bool poolGiven = bestIndex >= 0 && bestIndex < static_cast<int>(ItemPool.size());
    if (!poolGiven || ItemPool[static_cast<std::size_t>(bestIndex)].empty()) {
        // A copy: the grade weights of the constants stay as they are for the rest of the run.
        std::array<int, 3> weights = Const::CardRefreshWeights;
        // An empty grade must not be chosen, as the pick below needs at least one item. Weights 7,
        // 2 and 1 with an empty middle pool become 7, 0 and 1.
        for (std::size_t grade = 0; grade < weights.size(); ++grade)
            if (ItemPool[grade].empty()) weights[grade] = 0;
        if (std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; })) return nullptr;
        bestIndex = ToolManager::GetIndexByWeight(weights);
    }
    const auto& pool = ItemPool[static_cast<std::size_t>(bestIndex)];
    return pool[static_cast<std::size_t>(gc::Random::Range(0, static_cast<int>(pool.size())))];
}

// Marks an offered place as taken and hands out no cards itself. The item stays in its place, so
// the other indexes do not shift.
void EquipModel::GetSelectEquipCards(int index) {
    if (index < 0 || index >= static_cast<int>(currentCardNum.size())) return;
    currentCardNum[static_cast<std::size_t>(index)] = 0;
    Info->CurrentCardNum[static_cast<std::size_t>(index)] = 0;
    RefreshCardRedPoint();
}

// A count of 0 means the place was taken or had no saved count.
int EquipModel::EnableCardNum() const {
    return static_cast<int>(std::count_if(currentCardNum.begin(), currentCardNum.end(), [](int n) { return n != 0; }));
}

bool EquipModel::IsNew(EquipType equipType, int id) const {
    auto it = Info->NewEquip.find(equipType);
    return it != Info->NewEquip.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

// Also creates an empty list for a slot that had none.
void EquipModel::CleanNew(EquipType equipType) { Info->NewEquip[equipType].clear(); }

void EquipModel::AddNew(const std::vector<EquipItemModel*>& items) {
    // The check runs again after each addition, so an item listed twice is stored once.
    for (EquipItemModel* item : items)
        if (!IsNew(item->equipType, item->ID())) Info->NewEquip[item->equipType].push_back(item->ID());
}

// Stores the choice before announcing it, so listeners already read the new item. Only the slot
// and position are kept, so the item must belong to this model.
void EquipModel::SelectEquip(const EquipItemModel& model) {
    SelectEquip(model.equipType, model.Index);
    EvtDispatcher::Trigger(Events::OnCurrentEquipChange, {model.equipType});
}

// Gives -1 for a slot without a saved choice, which CurrentItem turns into null.
int EquipModel::CurrentIndex(EquipType equipType) const {
    auto it = Info->CurrentEquipIndex.find(equipType);
    return it == Info->CurrentEquipIndex.end() ? -1 : it->second;
}

EquipItemModel* EquipModel::CurrentItem(EquipType equipType) const {
    const int index = CurrentIndex(equipType);
    auto it = EquipItems.find(equipType);
    // A saved position can lie past the end, because records without a table row get no item.
    if (index < 0 || it == EquipItems.end() || index >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(index)].get();
}

bool EquipModel::HasCanAdvancedItem(EquipType equipType) const {
    auto it = EquipItems.find(equipType);
    if (it == EquipItems.end()) return false;
    // Items without cards pass CanAdvanced with level 0 and cap 0, so ownership is tested as well.
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const auto& item) { return item->LV() > 0 && item->CanAdvanced(); });
}

// Each item rises one rank at most per call, even when its cards would cover two.
void EquipModel::AdvancedAllItem(EquipType equipType) {
    auto it = EquipItems.find(equipType);
    if (it == EquipItems.end()) return;
    for (const auto& item : it->second)
        if (item->LV() > 0 && item->CanAdvanced()) item->Advanced();
}

void EquipModel::RemoveItemByPool(EquipItemModel* item) {
    // Searches every grade's pool; an item that is in none of them changes nothing.
    for (auto& pool : ItemPool) std::erase(pool, item);
}

void EquipModel::RefreshCardRedPoint() const {
    // The price step grows with the places taken: three waiting gives 0, one gives 2, and none
    // gives 3, which is limited to 2.
    const int k = std::clamp(3 - EnableCardNum(), 0, 2);
    const bool on = !IsEquipTutorialPending() && EnoughDiamonds(Const::RefreshCardConsume[static_cast<std::size_t>(k)]);
    RedPointTree::Inst().SetRedPointCnt(RedPointNames::Card_CanExtract, on ? 1 : 0);
}
