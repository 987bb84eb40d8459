/*
 * Runs one world's progress directly on its save record: the methods read and write through Info,
 * so nothing has to be copied back. InitData must come first; it builds the sub-models, brings the
 * saved level position into range and subscribes to events, and LaterInit follows it. A wallet
 * change goes out as an event that the model also hears itself, and that refreshes the workshop's
 * red points from the coins, the upgrade costs and the weapon ranks.
 */
#include "progression/WorldModel.h"

#include "core/Analytics.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "platform/Log.h"
#include "progression/PlayerModel.h"
#include "progression/RedPointNames.h"
#include "progression/RedPointTree.h"

#include <algorithm>
#include <any>

namespace {

// Subscribe builds new callbacks on each call, so a removal can only find the earlier ones by
// owner and tag. Each listener needs its own tag.
enum ListenerTag { TimeChange, OfflineBack, CurrencyChange };

} // namespace

WorldModel::WorldModel(int id, WorldInfo& info) : Info(&info), ID(id) {}

// The listeners capture this, so they must be gone before the model is.
WorldModel::~WorldModel() { Subscribe(false); }

void WorldModel::InitData() {
    MagicCube = std::make_unique<MagicCubeModel>();
    MagicCube->Init(Info->MagicCubeInfo, this);
    Study = std::make_unique<StudyModel>();
    Study->Info = &Info->StudyInfo;
    Study->World = this;
    Study->InitData();
    EvolveSystem = std::make_unique<EvolveModel>();
    EvolveSystem->Init(Info->EvolveInfo, this);

    // A save whose level list is shorter than the campaign (an empty saved list replaces the
    // default one) gets the missing levels, so every level index has its model.
    if (Info->LevelInfos.size() < static_cast<std::size_t>(Const::MaxLevelIndex + 1))
        Info->LevelInfos.resize(Const::MaxLevelIndex + 1);
    Levels.clear();
    std::size_t unplayed = 0, firstUnplayed = 0; // one line for them all, however many a save holds
    for (std::size_t i = 0; i < Info->LevelInfos.size(); ++i) {
        auto level = std::make_unique<LevelModel>();
        if (!level->Init(Info->LevelInfos[i], static_cast<int>(i))) {
            if (unplayed++ == 0) firstUnplayed = i;
            continue;
        }
        Levels.push_back(std::move(level));
    }
    if (unplayed > 0)
        gc::Log::Warning(std::to_string(unplayed) + " level records from record " + std::to_string(firstUnplayed) +
                         " have no level row; they are kept but not played");
    // The position must name a level that exists, whatever the save says.
    const int last = std::max(0, static_cast<int>(Levels.size()) - 1);
    if (Info->MaxLevelIndex < 0 || Info->MaxLevelIndex > last) {
        gc::Log::Warning("the saved highest level " + std::to_string(Info->MaxLevelIndex) + " is outside the campaign");
        // With 50 playable levels last is 49, so a saved 80 becomes 49 and a saved -3 becomes 0.
        Info->MaxLevelIndex = std::clamp(Info->MaxLevelIndex, 0, last);
    }
    // The selection is not resumed from the save; it starts at the highest level reached.
    Info->CurrentLevel = Info->MaxLevelIndex;

    FightGears.assign(Info->FightGearIDs.size(), FightGearModel());
    for (std::size_t i = 0; i < FightGears.size(); ++i)
        FightGears[i].Init(this, static_cast<int>(i), Info->FightGearIDs[i]);

    // Subscribing comes last, so that the handlers find the sub-models already built.
    Subscribe(true);
}

// The attributes go first, and listeners of OnLaterInit hear of it only once the red points are up
// to date.
void WorldModel::LaterInit() {
    EvolveSystem->LaterInit();
    RefreshWorkShopRedPoint();
    EvtDispatcher::Trigger(Events::OnLaterInit);
}

void WorldModel::Subscribe(bool add) {
    const std::pair<Events, EvtCallback> listeners[] = {
        {Events::OnTimeChange, EvtCallback::Keyed(this, TimeChange, [this](const EvtParam& p) { OnTimeChange(p); })},
        {Events::OnOfflineBack, EvtCallback::Keyed(this, OfflineBack, [this](const EvtParam& p) { OnOfflineBack(p); })},
        {Events::OnCurrencyChange,
         EvtCallback::Keyed(this, CurrencyChange, [this](const EvtParam& p) { OnCurrencyChange(p); })},
    };
    for (const auto& [evt, cb] : listeners) {
        if (add) EvtDispatcher::AddListener(evt, cb);
        else EvtDispatcher::RemoveListener(evt, cb);
    }
}

// One step per clock event: the 120 set by GetFreeCoinReward takes 120 events to run out.
void WorldModel::OnTimeChange(const EvtParam&) {
    if (Info->FreeCoinSleepTime > 0) --Info->FreeCoinSleepTime;
}

void WorldModel::OnOfflineBack(const EvtParam& param) {
    // The pointer form of any_cast gives null for a payload that is not a float, where the
    // reference form would throw.
    const float* seconds = param.empty() ? nullptr : std::any_cast<float>(&param[0]);
    // Only a real absence shortens the wait, and never past 0 (the comparison also turns away NaN
    // before the conversion to int, which would overflow for a huge number).
    if (!seconds || !(*seconds > 0)) return;
    // With a wait of 120, an absence of 45.8 seconds is cut to 45 and leaves 75, while one of 300
    // leaves 0. The min keeps a wait already at or below 0 from being raised.
    if (*seconds >= static_cast<float>(Info->FreeCoinSleepTime))
        Info->FreeCoinSleepTime = std::min(Info->FreeCoinSleepTime, 0);
    else
        Info->FreeCoinSleepTime -= static_cast<int>(*seconds);
}

float WorldModel::GetCurrency(CurrencyType currencyType) const {
    const auto slot = static_cast<std::size_t>(currencyType);
    return slot < Info->Currency.size() ? Info->Currency[slot] : 0.0f;
}

std::string WorldModel::GetCurrencyStr(CurrencyType currencyType) const {
    return SceneExtension::ToNumString(GetCurrency(currencyType), 0);
}

// A price equal to the balance can be paid.
bool WorldModel::IsCurrencyEnough(CurrencyType currencyType, float num) const {
    return num <= GetCurrency(currencyType);
}

void WorldModel::SetCurrency(CurrencyType currencyType, float num) {
    const auto slot = static_cast<std::size_t>(currencyType);
    if (slot >= Info->Currency.size()) Info->Currency.resize(slot + 1, 0.0f);
    const float amount = Info->Currency[slot] + num;
    // Spending 50 from 30 leaves 0, not -20, and the caller is not told of the shortfall; hence
    // the IsCurrencyEnough test beforehand.
    Info->Currency[slot] = amount <= 0 ? 0.0f : amount;
    EvtDispatcher::Trigger(Events::OnCurrencyChange, EvtParam{std::any(currencyType)});
}

// The index is not checked here: InitData and SetLevel keep it in range, so InitData must have
// built the levels.
LevelModel& WorldModel::CurrentLevelModel() const { return *Levels[Info->CurrentLevel]; }

LevelModel& WorldModel::MaxLevelModel() const { return *Levels[Info->MaxLevelIndex]; }

void WorldModel::AddLevel() {
    // The level just won, counted from 1, for the tasks that ask for a level cleared.
    if (DataContral::playerData) {
        int& cleared = DataContral::playerData->EventNum[PlayerModel::PassLevelKey];
        // Read before the selection moves on. The max keeps a replay of an early level from
        // lowering the count.
        cleared = std::max(cleared, Info->CurrentLevel + 1);
    }
    Info->CurrentLevel = std::min(Info->CurrentLevel + 1, Const::MaxLevelIndex);
    // Compared before MaxLevelIndex is raised, or it could never be true. Winning index 5 with a
    // highest of 5 gives 6 and true; winning index 2 with a highest of 5 gives false, and the
    // selection then jumps to 5. Winning the last level again also gives false.
    IsNewLevel = Info->MaxLevelIndex < Info->CurrentLevel;
    Info->MaxLevelIndex = std::max(Info->CurrentLevel, Info->MaxLevelIndex);
    Info->CurrentLevel = Info->MaxLevelIndex;
}

void WorldModel::SetLevel(int level) {
    const int last = std::min(Const::MaxLevelIndex, static_cast<int>(Levels.size()) - 1);
    // With no levels last is -1; the inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    Info->CurrentLevel = std::clamp(level, 0, std::max(0, last));
}

// A lookup can write to the save record, which is why this is not const. At car rank 0 a missing
// Flamethrower is stored as -1, that is, locked.
int WorldModel::GetWeaponRank(WeaponType type) {
    auto it = Info->WeaponMaxRank.find(type);
    if (it == Info->WeaponMaxRank.end()) {
        const bool followsCar = type == WeaponType::Gear || type == WeaponType::Empty;
        it = Info->WeaponMaxRank.emplace(type, followsCar ? CurrentWeaponRank() : CurrentWeaponRank() - 1).first;
    }
    return it->second;
}

// Only ever raises the stored rank, unlike SetWeaponRank, which overwrites it and refreshes the
// red points.
void WorldModel::SetWeaponMaxRank(WeaponType type, int rank) {
    const auto it = Info->WeaponMaxRank.find(type);
    Info->WeaponMaxRank[type] = it == Info->WeaponMaxRank.end() ? rank : std::max(it->second, rank);
}

// A type the record lacks counts as locked at any rank and, unlike in GetWeaponRank, is not added.
bool WorldModel::IsUnlockRank(WeaponType type, int rank) const {
    const auto it = Info->WeaponMaxRank.find(type);
    return it != Info->WeaponMaxRank.end() && it->second >= rank;
}

void WorldModel::WeaponAdvanced() {
    // The rank stops at MaxWeaponRank - 1. The wallet is not touched here.
    const int rank = std::min(Info->CurrentWeaponRank + 1, Const::MaxWeaponRank - 1);
    Info->CurrentWeaponRank = rank;
    Info->WeaponMaxRank[WeaponType::Empty] = rank;
    Info->WeaponMaxRank[WeaponType::Gear] = rank;
    // One rank behind the car makes IsWeaponUnlock false. Going from rank 1 to 2 stores 2 for the
    // car and Gear, and 1 for these two.
    Info->WeaponMaxRank[WeaponType::Flamethrower] = rank - 1;
    Info->WeaponMaxRank[WeaponType::Gatling] = rank - 1;
    // The items move before the refresh below, which asks them for their costs.
    for (WeaponItemModel* item : EvolveSystem->ItemModels) item->SetRank(rank);
    Analytics::Report("advanced", {{"number", rank}});
    RefreshWorkShopRedPoint();
}

void WorldModel::SetWeaponRank(WeaponType type, int value) {
    Info->WeaponMaxRank[type] = value;
    RefreshWorkShopRedPoint();
}

void WorldModel::RefreshWorkShopRedPoint() {
    // Before InitData there is no car to price, so the red points stay as they are.
    if (!EvolveSystem) return;
    const WeaponItemModel& car = EvolveSystem->Car;
    const bool advance = !car.IsLastRank() && IsCurrencyEnough(CurrencyType::Coin, car.AdvancedConsume());
    RedPointTree::Inst().SetRedPointCnt(RedPointNames::WorkShop_Advanced, advance ? 1 : 0);
    const auto& lines = EvolveSystem->ItemModels;
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
        const int line[] = {static_cast<int>(i)};
        // The line number is cast to a WeaponType, so the first three ItemModels must stand in the
        // order of that enum's values. The lookup may add a missing rank to the record.
        const bool unlock = GetWeaponRank(static_cast<int>(i)) != CurrentWeaponRank() &&
                            IsCurrencyEnough(CurrencyType::Coin, lines[i]->AdvancedConsume());
        RedPointTree::Inst().SetRedPointCnt(SceneExtension::NewNodeName(RedPointNames::WorkShop_Unlock, line), unlock ? 1 : 0);
    }
}

// Changes only the saved id: no slot model is touched here and no event goes out. An index outside
// the slots is ignored.
void WorldModel::EquipGear(int index, int id) {
    if (index >= 0 && static_cast<std::size_t>(index) < Info->FightGearIDs.size()) Info->FightGearIDs[index] = id;
}

// Does not look whether id already sits in another slot; callers can ask IsGearEquip.
void WorldModel::EquipGear(int id) {
    for (FightGearModel& slot : FightGears) {
        if (slot.HasGear()) continue;
        slot.EquipGear(id, false);
        EvtDispatcher::Trigger(Events::OnFightGearChange, EvtParam{std::any(slot.Index)});
        return;
    }
}

void WorldModel::UnEquipGear(int id) {
    for (FightGearModel& slot : FightGears) {
        // HasGear is asked first, so an empty slot never matches, whatever id it reports.
        if (!slot.HasGear() || slot.GearID() != id) continue;
        slot.EquipGear(0, false);
        EvtDispatcher::Trigger(Events::OnFightGearChange, EvtParam{std::any(slot.Index)});
        return;
    }
}

bool WorldModel::IsGearEquip(int id) const {
    return std::any_of(FightGears.begin(), FightGears.end(),
                       [id](const FightGearModel& slot) { return slot.HasGear() && slot.GearID() == id; });
}

bool WorldModel::HasEmptyGear() const { return GetFightGearNum() < static_cast<int>(FightGears.size()); }

int WorldModel::GetFightGearNum() const {
    return static_cast<int>(
        std::count_if(FightGears.begin(), FightGears.end(), [](const FightGearModel& slot) { return slot.HasGear(); }));
}

// The floor applies on reading only: a stored 80 reads as 150 and 400 as 400, while the record
// keeps its value.
int WorldModel::FreeCoinNum() const { return std::max(Info->FreeCoinNum, 150); }
