/*
 * Runs the gear board: it creates gears, offers them on the ready seats, groups touching gears to
 * work out speeds, and turns touches into dragging, selling and ad unlocks. Start subscribes the
 * gestures and fills the board from the level's layout. Each creation path ends in CreatGearCB,
 * which enters the gear in AllGearList, the list that grouping, counting and buffs work from. A
 * drag runs from OnFingerDown through On_Swipe to OnFingerUp and lives in IsSelect, SelectGear and
 * CurrentSelectSeat; IsPause and TouchLockTime keep new touches out.
 */
#include "board/GearControl.h"

#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/FuncGear.h"
#include "board/GameSeat.h"
#include "board/LevelGear.h"
#include "board/MainGear.h"
#include "board/MultipleGear.h"
#include "board/ReadySeat.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/ToolManager.h"
#include "fx/AudioControl.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Gestures.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "services/SDKManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/FightPanel.h"
#include "ui/panels/MainPanel.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A held gear is drawn this far from the pointer's world position. On_Swipe uses the same offset
// to look for a seat, so the seat under the gear is marked and not the one under the finger.
const gc::Vec3 kHoldOffset{0, Const::GearOffset, 0};

bool Contains(std::span<const int> values, int i) { return std::find(values.begin(), values.end(), i) != values.end(); }

// Null when there is no UI root, so callers test the result before using it.
template <class T>
T* PanelOf() {
    return UIRoot::Inst ? UIRoot::Inst->Get<T>() : nullptr;
}

} // namespace

void GearControl::Awake() {
    SceneService::Awake();
    ReadySeatListTra = node()->Find("ReadySeatList");
    std::vector<ReadySeat*> ready;
    ToolManager::AddChildrenToList(ready, ReadySeatListTra.Get());
    for (ReadySeat* s : ready) ReadySeatList.emplace_back(s);
    std::vector<GameSeat*> seats;
    ToolManager::AddChildrenToList(seats, node()->Find("CarBG/SeatList"));
    for (GameSeat* s : seats) AllSeatList.emplace_back(s);
    UITra = node()->Find("Canvas");
    if (UITra) {
        gc::Node* list = UITra->Find("Root/List");
        // Tips and ready seats are paired by their order in the scene: the third child of
        // "Root/List" belongs to the third ready seat.
        for (std::size_t i = 0; i < ReadySeatList.size(); ++i)
            if (gc::Node* tip = list ? list->Child(i) : nullptr) ReadySeatList[i]->SetUI(tip);
        // The board's canvas stays hidden until SetEditState(true).
        UITra->SetActive(false);
    }
}

void GearControl::Load(const nlohmann::json& fields) {
    SceneService::Load(fields);
    gc::JsonFields::Read(fields, "PointerOffsetY", PointerOffsetY);
}

void GearControl::Start() { Init(); }

void GearControl::Init() {
    gc::Log::Info("GearControl Init");
    using gc::GestureEvent;
    // The handlers capture this, so the ids are kept and OnDestroy unsubscribes each one;
    // otherwise a gesture could reach a board that is gone.
    gestureIds_ = {
        gc::Gestures::Subscribe(GestureEvent::TouchStart, [this](const gc::Gesture& g) { OnFingerDown(g.position); }),
        gc::Gestures::Subscribe(GestureEvent::TouchEnd, [this](const gc::Gesture& g) { OnFingerUp(g.position); }),
        gc::Gestures::Subscribe(GestureEvent::FingerMove, [this](const gc::Gesture& g) { On_Swipe(g.position); }),
        gc::Gestures::Subscribe(GestureEvent::SimpleTap, [this](const gc::Gesture& g) { On_SimpleTap(g.position); }),
    };
    InitGear();
}

void GearControl::OnDestroy() {
    // A guided sequence over this board cannot outlive it (the scene was left or loaded again).
    TutorialManager::Abort();
    for (int id : gestureIds_) gc::Gestures::Unsubscribe(id);
    gestureIds_.clear();
    SceneService::OnDestroy();
}

void GearControl::Update() {
    if (TouchLockTime > 0) TouchLockTime = std::max(0.f, TouchLockTime - gc::Time::deltaTime());
}

// ---- creation ----

void GearControl::InitGear() {
    if (!DataContral::Player) {
        gc::Log::Error("GearControl: the player's data is not loaded, so the board stays empty (start the game "
                       "through its boot)");
        return;
    }
    // The layout table holds the rows of several layouts; the current level picks one by its
    // ConfigID.
    const int configID = DataContral::CurrentLevelModel().GearConfigID();
    for (const InitGearData& row : DataContral::ExcleData().m_InitGearData) {
        if (row.ConfigID != configID) continue;
        // CreatID 0 stands for the main gear, which has no creation row.
        if (row.CreatID == 0) {
            CreatMainGear(row.SeatID);
            continue;
        }
        GameSeat* seat = GetSeat(row.SeatID);
        BaseGear* gear = seat ? CreatGear(row.CreatID) : nullptr;
        if (!gear) {
            // A bad seat number and a gear that could not be made end in the same message. The
            // remaining rows are still placed.
            gc::Log::Error("GearControl: layout " + std::to_string(configID) + " has no gear " +
                           std::to_string(row.CreatID) + " for seat " + std::to_string(row.SeatID));
            continue;
        }
        gear->EnterSeat(seat, true);
        gear->canMove = row.CanMove;
        gear->ShowNoMoveIcon = true;
        gear->RefreshMoveState();
        gear->SetADState(row.IsAD);
    }
}

// Returns null for a missing template and for one without a gear component; in the second case the
// node just built is destroyed again, so that no stray object stays under the board.
BaseGear* GearControl::MakeFromTemplate(const std::string& path) {
    gc::Node* n = gc::Resources::Instantiate(path, node());
    BaseGear* gear = n ? n->Get<BaseGear>() : nullptr;
    if (n && !gear) {
        gc::Log::Error("GearControl: the template \"" + path + "\" has no gear component");
        n->Destroy();
    }
    return gear;
}

// The shared last step of creation. LevelGear, MultipleGear and FuncGear have their level,
// multiple or function row set before this call, so Init can already rely on it. Data is null for
// the main gear.
void GearControl::CreatGearCB(BaseGear* gear, const GearCreatData* data) {
    gear->Init(data);
    // The running number goes up with each gear and also names the node, which tells gears of the
    // same kind apart.
    ++GearID;
    gear->ID = GearID;
    gear->node()->SetName(std::to_string(GearID));
    AddGear(gear);
}

MainGear* GearControl::CreatMainGear(int seatID) {
    GameSeat* seat = GetSeat(seatID);
    if (!seat) {
        gc::Log::Error("GearControl: there is no seat " + std::to_string(seatID) + " for the main gear");
        return nullptr;
    }
    // Remembers whether the main gear's seat number is odd: seat 7 gives true, seat 8 false. It is
    // set before the gear is made and seated, so the value is ready during both.
    IsSingular = seatID % 2 != 0;
    auto* gear = dynamic_cast<MainGear*>(MakeFromTemplate("Gear/MainGear"));
    if (!gear) return nullptr;
    CreatGearCB(gear, nullptr);
    gear->EnterSeat(seat, true);
    gear->canMove = false;
    gear->ShowNoMoveIcon = false;
    gear->RefreshMoveState();
    // Main gears are kept in a list of their own besides AllGearList; SetSpeedBuff and
    // OnGearEnterSeat go through it.
    MainGearList.emplace_back(gear);
    return gear;
}

BaseGear* GearControl::CreatLevelGear(const GearCreatData* data, int lv) {
    auto* gear = dynamic_cast<LevelGear*>(MakeFromTemplate("Gear/LevelGear"));
    if (!gear) return nullptr;
    gear->LV = lv;
    CreatGearCB(gear, data);
    return gear;
}

BaseGear* GearControl::CreatMultipleGear(const GearCreatData* data, float multiple) {
    auto* gear = dynamic_cast<MultipleGear*>(MakeFromTemplate("Gear/MultipleGear"));
    if (!gear) return nullptr;
    gear->Multiple = multiple;
    CreatGearCB(gear, data);
    return gear;
}

// The creation row and the function row are passed separately, so a caller can combine them
// freely: ScriptedRefresh puts functions 601 and 608 on the creation row 301.
BaseGear* GearControl::CreatFuncGear(const GearCreatData* data, const GearFuncData* funcData) {
    if (!funcData) {
        gc::Log::Error("GearControl: gear " + std::to_string(data ? data->ID : 0) + " has no function row");
        return nullptr;
    }
    const std::string& path = DataContral::Config.Gears.FuncGearTemplate(funcData->FuncID);
    auto* gear = dynamic_cast<FuncGear*>(MakeFromTemplate(path));
    if (!gear) return nullptr;
    gear->InitFunc(funcData);
    CreatGearCB(gear, data);
    return gear;
}

BaseGear* GearControl::CreatGear(int creatID) {
    const GearCreatData* data = DataContral::ExcleData().GetGearCreatData(creatID);
    const GearCreation* range = DataContral::Config.Gears.CreationOf(creatID);
    if (!data || !range) return nullptr;
    // The position of the id inside its range. For a range with First 101 and Value 1, id 103
    // gives step 2 and therefore level 3. The Multiple and Func kinds ignore the step and use
    // Value alone.
    const int step = creatID - range->First;
    switch (range->kind) {
    case GearCreation::Kind::Level: return CreatLevelGear(data, static_cast<int>(range->Value) + step);
    case GearCreation::Kind::Multiple: return CreatMultipleGear(data, range->Value);
    case GearCreation::Kind::Func: return CreatFuncGear(data, GetFuncData(static_cast<int>(range->Value)));
    case GearCreation::Kind::FightGear: {
        if (!DataContral::Player) return nullptr;
        const auto& slots = DataContral::CurrentWorld().FightGears;
        // Value plus step is an index into the player's equipped fight gears. A negative sum turns
        // into a huge unsigned number, so the single size check below rejects it too.
        const auto slot = static_cast<std::size_t>(static_cast<int>(range->Value) + step);
        return slot < slots.size() ? CreatFuncGear(data, GetFuncData(slots[slot].FuncID())) : nullptr;
    }
    }
    return nullptr;
}

const GearFuncData* GearControl::GetFuncData(int id) const { return DataContral::ExcleData().GetGearFuncData(id); }

void GearControl::AddGear(BaseGear* gear) { AllGearList.emplace_back(gear); }

// A gear that is not in the list is ignored.
void GearControl::RemoveGear(BaseGear* gear) {
    auto it = std::find(AllGearList.begin(), AllGearList.end(), gc::Ref<BaseGear>(gear));
    if (it != AllGearList.end()) AllGearList.erase(it);
}

GameSeat* GearControl::GetSeat(int id) const {
    for (const auto& s : AllSeatList)
        if (s && s->ID == id) return s.Get();
    return nullptr;
}

// Returns a fresh list, so a caller can loop over it while AllGearList changes. It includes
// function gears still waiting on ready seats. The cast relies on GearType() being Func for
// FuncGear classes alone.
std::vector<FuncGear*> GearControl::FuncGears() const {
    std::vector<FuncGear*> out;
    for (const auto& g : AllGearList)
        if (g && g->GearType() == BaseGearType::Func) out.push_back(static_cast<FuncGear*>(g.Get()));
    return out;
}

// ---- random offers ----

BaseGear* GearControl::CreatRandomGear(bool isNormal) {
    // Counts the gears in existence by creation id, the ones on ready seats included, to hold each
    // kind to its limit.
    std::map<int, int> counts;
    for (const auto& g : AllGearList)
        if (g && g->GearType() != BaseGearType::Main) ++counts[g->CreatID()];
    WorldModel* world = DataContral::Player ? &DataContral::CurrentWorld() : nullptr;
    const int n = world ? world->GetFightGearNum() : 0;
    std::vector<int> ids, weights;
    for (const GearCreatData& row : DataContral::ExcleData().m_GearCreatData) {
        const int count = counts[row.ID];
        // The first gear of a kind is allowed even when MaxNum is 0; with MaxNum 3 the row drops
        // out once three exist.
        if (count >= 1 && count >= row.MaxNum) continue;
        const int w = static_cast<int>(isNormal ? row.NormalWeight : row.HighWeight);
        int weight = w;
        if (row.ID >= 301 && row.ID <= 304) {
            const std::size_t slot = static_cast<std::size_t>(row.ID - 301);
            if (n == 0 || !world || slot >= world->FightGears.size() || !world->FightGears[slot].hasGear) continue;
            // Shares the weight of four slots among the n fight gears: with weight 10 and n = 2
            // each row gets 20, which together is as much as four rows of 10. The check for n == 0
            // above also prevents a division by zero.
            weight = static_cast<int>(static_cast<float>(w) * 4.f / static_cast<float>(n));
        } else if (row.ID >= 401 && row.ID <= 403) {
            // Ids 401 to 403 map to the weapon types 0 to 2, and a weapon that is still locked is
            // not offered.
            if (!world || !world->IsWeaponUnlock(static_cast<WeaponType>(row.ID - 401))) continue;
        }
        ids.push_back(row.ID);
        weights.push_back(weight);
    }
    // The ids and weights lists grow together, so the drawn index fits both. A negative index
    // means that nothing could be drawn, and the result is null.
    const int index = ToolManager::GetIndexByWeight(weights);
    return index < 0 ? nullptr : CreatGear(ids[static_cast<std::size_t>(index)]);
}

bool GearControl::CurrentHouseHasBuild() const {
    return GameControl::Inst && GameControl::Inst->CurrentHouse && GameControl::Inst->CurrentHouse->HasBuild();
}

// The chance that an offer must be paid for with an ad, from the gear's own row. No gear or no row
// means no ad.
float GearControl::OfferADChance(const BaseGear* gear, bool hasBuild) const {
    if (!gear || !gear->CreatData) return 0;
    return hasBuild ? gear->CreatData->HighAD : gear->CreatData->NormalAD;
}

void GearControl::PutOnReadySeat(std::size_t index, BaseGear* gear) {
    if (!gear || index >= ReadySeatList.size() || !ReadySeatList[index]) return;
    gear->EnterSeat(ReadySeatList[index].Get(), true);
}

// The new player's first four houses have fixed offers; true when this refresh was one.
bool GearControl::ScriptedRefresh(bool isNormal) {
    const auto seat = [this](std::size_t i) { return i < ReadySeatList.size() ? ReadySeatList[i].Get() : nullptr; };
    const auto showTry = [&](std::size_t i) {
        if (ReadySeat* s = seat(i)) s->ShowTry();
    };
    const auto setSettingBtn = [](bool interactable) {
        if (MainPanel* main = PanelOf<MainPanel>(); main && main->SettingBtn) main->SettingBtn->SetInteractable(interactable);
    };
    // Without a battle the house counts as the first one.
    const int house = GameControl::Inst ? GameControl::Inst->HouseIndex : 0;
    const GearCreatData* slotRow = DataContral::ExcleData().GetGearCreatData(301);
    switch (house) {
    case 0:
        if (FightPanel* panel = FightPanel::Current()) panel->SetCoin(5);
        setSettingBtn(false);
        showTry(0);
        PutOnReadySeat(0, CreatGear(402));
        PutOnReadySeat(1, CreatGear(101));
        PutOnReadySeat(2, CreatGear(101));
        TutorialManager::ShowNewTutorial_1();
        return true;
    case 1:
        PutOnReadySeat(0, CreatGear(401));
        PutOnReadySeat(1, CreatGear(101));
        PutOnReadySeat(2, CreatGear(101));
        TutorialManager::ShowNewTutorial_2();
        return true;
    case 2:
        showTry(0);
        PutOnReadySeat(0, CreatFuncGear(slotRow, GetFuncData(601)));
        PutOnReadySeat(1, CreatGear(202));
        PutOnReadySeat(2, CreatGear(101));
        TutorialManager::ShowNewTutorial_3();
        return true;
    case 3:
        showTry(0);
        PutOnReadySeat(0, CreatFuncGear(slotRow, GetFuncData(608)));
        PutOnReadySeat(1, CreatRandomGear(isNormal));
        PutOnReadySeat(2, CreatRandomGear(isNormal));
        return true;
    default:
        // From the fifth house on the settings button, switched off in the first, works again, and
        // the flag is cleared so that later refreshes skip the script. Returning false lets
        // RefreshReadySeat go on to normal offers this time. playerData is used unchecked because
        // the caller has tested it.
        setSettingBtn(true);
        DataContral::playerData->ShowNewTutorial = false;
        return false;
    }
}

void GearControl::RefreshReadySeat() {
    const bool hasBuild = CurrentHouseHasBuild();
    const bool isNormal = !hasBuild;
    // Old offers go first, so the ready seats are free before new gears are placed on them.
    CleanReadySeat();
    if (DataContral::playerData && DataContral::playerData->ShowNewTutorial) {
        // The scripted offers replace the fixed first set below, so that set must not come up
        // after them.
        IsFrist = false;
        if (ScriptedRefresh(isNormal)) return;
    }
    // The first refresh without the script offers 401, 101 and one random gear, and only the
    // random one can ask for an ad.
    if (IsFrist) {
        IsFrist = false;
        PutOnReadySeat(0, CreatGear(401));
        PutOnReadySeat(1, CreatGear(101));
        BaseGear* g = CreatRandomGear(isNormal);
        if (ReadySeatList.size() > 2 && ReadySeatList[2]) ReadySeatList[2]->IsNeedAD = ToolManager::Probability(OfferADChance(g, hasBuild));
        PutOnReadySeat(2, g);
        return;
    }
    bool adGiven = false;
    for (std::size_t i = 0; i < ReadySeatList.size(); ++i) {
        BaseGear* g = CreatRandomGear(isNormal);
        if (!ReadySeatList[i]) continue;
        // At most one offer per refresh needs an ad: once adGiven is true, the condition stops
        // before another roll. The mark is set before the gear enters the seat, as in the first
        // refresh above.
        ReadySeatList[i]->IsNeedAD = !adGiven && ToolManager::Probability(OfferADChance(g, hasBuild));
        adGiven = adGiven || ReadySeatList[i]->IsNeedAD;
        PutOnReadySeat(i, g);
    }
}

void GearControl::CleanReadySeat() {
    for (const auto& s : ReadySeatList) {
        if (!s || !s->Gear) continue;
        // The pointer is taken before ExitSeat, as leaving can change what the seat refers to
        // while the gear is still needed for DestroySelf.
        BaseGear* gear = s->Gear.Get();
        gear->ExitSeat();
        gear->DestroySelf();
    }
}

void GearControl::TryAddAllGear() {
    // The waiting gears are collected first, because moving them changes the ready seats.
    std::vector<BaseGear*> waiting;
    for (const auto& s : ReadySeatList)
        if (s && s->Gear) waiting.push_back(s->Gear.Get());
    std::size_t next = 0;
    for (const auto& seat : AllSeatList) {
        // Gears fill the free seats in list order. With three waiting and two seats free, the
        // third stays on its ready seat.
        if (next == waiting.size()) break;
        if (!seat || !seat->IsEmpty()) continue;
        waiting[next]->ExitSeat();
        waiting[next]->EnterSeat(seat.Get(), false);
        ++next;
    }
}

// ---- board state ----

void GearControl::SetEditState(bool canEdit) {
    // Outside editing the board counts as paused, and OnFingerDown and On_SimpleTap then ignore
    // new touches.
    IsPause = !canEdit;
    if (!UITra) return;
    UITra->SetActive(canEdit);
    if (canEdit)
        if (gc::Node* special = UITra->Find("Root/Special")) special->SetActive(CurrentHouseHasBuild());
}

void GearControl::OnGearEnterSeat(BaseGear*) {
    // An arriving gear can join groups that were separate, so the whole board is regrouped
    // whichever gear it was. The main gears' groups are cleaned afterwards.
    ChackAllGear();
    for (const auto& m : MainGearList)
        if (m) m->CleanGearGroup();
}

void GearControl::StartPlay() {
    for (FuncGear* g : FuncGears()) g->StartPlay();
}

void GearControl::EndPlay() {
    for (FuncGear* g : FuncGears()) g->EndPlay();
}

// Zero serves as the sign for removal, so a buff of 0 cannot be stored. FuncGear_Persistent ends
// its speed-up this way.
void GearControl::SetSpeedBuff(const std::string& key, float multiple) {
    for (const auto& m : MainGearList) {
        if (!m) continue;
        if (multiple != 0)
            m->AddSpeedBuff(key, multiple);
        else
            m->RemoveSpeedBuff(key);
    }
}

std::vector<BaseGear*> GearControl::GetAllGear(BaseGear* startGear) { return FindGear(startGear); }

// The values are exceptions to isActive: (false, {2}) switches all seat colliders off except the
// one at index 2, and (true, {2}) does the reverse. They are positions in AllSeatList, counted
// from 0, not seat IDs.
void GearControl::SetAllSeatState(bool isActive, std::span<const int> values) {
    for (std::size_t i = 0; i < AllSeatList.size(); ++i)
        if (AllSeatList[i]) AllSeatList[i]->SetColliderEnabled(Contains(values, static_cast<int>(i)) != isActive);
}

// Works as SetAllSeatState does, with positions in AllGearList. That list follows the order of
// creation, and removing a gear shifts the positions of those after it.
void GearControl::SetAllGearState(bool isActive, std::span<const int> values) {
    for (std::size_t i = 0; i < AllGearList.size(); ++i)
        if (BaseGear* g = AllGearList[i].Get(); g && g->Collider)
            g->Collider->SetEnabled(Contains(values, static_cast<int>(i)) != isActive);
}

// Unlike SetAllGearState this touches only the listed gears and leaves the others as they are.
// Positions outside the list are skipped.
void GearControl::SetGearState(bool isActive, std::span<const int> values) {
    for (int i : values)
        if (i >= 0 && static_cast<std::size_t>(i) < AllGearList.size())
            if (BaseGear* g = AllGearList[static_cast<std::size_t>(i)].Get(); g && g->Collider) g->Collider->SetEnabled(isActive);
}

// ---- regrouping ----

void GearControl::ChackAllGear() {
    std::vector<BaseGear*> visited;
    // Works on a copy, so a change to AllGearList during regrouping cannot upset the loop.
    const std::vector<gc::Ref<BaseGear>> all = AllGearList;
    for (const auto& ref : all) {
        BaseGear* g = ref.Get();
        // Offers on ready seats are not part of the machine and take no share in any group.
        if (!g || !g->CurrentSeat || g->SeatType() == BaseSeatType::Ready) continue;
        if (std::find(visited.begin(), visited.end(), g) != visited.end()) continue;
        // A search that starts at a main gear returns just that gear. Its neighbours are still
        // reached from their own turn in the loop, and their groups then contain the main gear
        // again.
        const std::vector<BaseGear*> group = FindGear(g);
        visited.insert(visited.end(), group.begin(), group.end());
        RefreshGearState(group);
    }
}

// With finishList the gears already in it count as visited and new ones are appended to it; the
// returned vector is a copy. startGear must not be null, as AddToGroup uses it unchecked.
std::vector<BaseGear*> GearControl::FindGear(BaseGear* startGear, std::vector<BaseGear*>* finishList) {
    std::vector<BaseGear*> own;
    std::vector<BaseGear*>& list = finishList ? *finishList : own;
    AddToGroup(startGear, list);
    return list;
}

// Depth first through the stored neighbours; a main gear joins the group but does not connect
// further.
void GearControl::AddToGroup(BaseGear* gear, std::vector<BaseGear*>& list) {
    // The gear is entered before its neighbours are visited; this is what ends the recursion when
    // gears form a ring.
    list.push_back(gear);
    // Stopping here keeps two chains that touch the same main gear apart, so the level gears of
    // one do not speed up the other.
    if (gear->GearType() == BaseGearType::Main) return;
    for (const gc::Ref<BaseGear>& ref : gear->PosFXDictionary) {
        BaseGear* n = ref.Get();
        if (n && std::find(list.begin(), list.end(), n) == list.end()) AddToGroup(n, list);
    }
}

void GearControl::RefreshGearState(const std::vector<BaseGear*>& gears) {
    // a tells whether the group has a main gear to drive it, b whether it has a function gear to
    // be driven. Level and multiple gears show their working state only when both are there.
    bool a = false, b = false;
    for (BaseGear* g : gears) {
        a = a || g->GearType() == BaseGearType::Main;
        b = b || g->GearType() == BaseGearType::Func;
    }
    float total = 0, sum = 0;
    for (BaseGear* g : gears) {
        if (g->GearType() == BaseGearType::Multiple) {
            auto* m = static_cast<MultipleGear*>(g);
            m->SetShowState(a && b);
            total += m->Multiple;
        } else if (auto* l = dynamic_cast<LevelGear*>(g)) {
            l->SetShowState(a && b);
            sum += l->Value;
        }
    }
    // Levels are added up, and so are multiples: level values 2 and 3 with multiples 2 and 3 give
    // RefreshSpeed(5, 5). Without a multiple gear the multiple is 1, and without a main gear both
    // arguments are 0.
    for (BaseGear* g : gears)
        if (g->GearType() == BaseGearType::Func)
            static_cast<FuncGear*>(g)->RefreshSpeed(a ? sum : 0, a ? (total == 0 ? 1 : total) : 0);
}

// ---- touch ----

gc::Vec3 GearControl::ScreenToWorld(gc::Vec2 screen) const {
    // Without a main camera the point is the origin, still shifted by PointerOffsetY.
    const gc::Camera* camera = gc::Camera::Main();
    gc::Vec3 p = camera ? camera->ScreenToWorldOnPlane(screen, 0) : gc::Vec3{};
    p.y -= PointerOffsetY;
    p.z = 0;
    return p;
}

gc::Node* GearControl::GetRaycastHit(gc::Vec2 screen, int layer, gc::Vec3 offset) const {
    // The offset is in world units and is added after the conversion from screen coordinates.
    const gc::Vec3 p = ScreenToWorld(screen) + offset;
    gc::Collider2D* hit = gc::Physics2D::OverlapPoint({p.x, p.y}, static_cast<std::uint32_t>(layer));
    return hit ? hit->node() : nullptr;
}

void GearControl::OnFingerDown(gc::Vec2 screen) {
    gc::Log::Info("OnFingerDown");
    // A second finger cannot pick up another gear while one is held.
    if (TouchLockTime > 0 || IsPause || IsSelect) return;
    gc::Node* hit = GetRaycastHit(screen, Const::GearLayer, {});
    BaseGear* gear = hit ? hit->Get<BaseGear>() : nullptr;
    if (!gear || !gear->canMove || gear->IsMoveing) return;
    IsSelect = true;
    SelectGear = gear;
    gear->OnSelect(ScreenToWorld(screen) + kHoldOffset);
    // Only a gear taken from the board is reported to the panel; one lifted from a ready seat is
    // not.
    if (gear->SeatType() == BaseSeatType::Game)
        if (AssemblePanel* panel = PanelOf<AssemblePanel>()) panel->OnGearSelect(gear);
    AudioControl::ShowSFX("拿起齿轮", 2);
}

void GearControl::On_Swipe(gc::Vec2 screen) {
    // SelectGear is a reference that turns null when the held gear is destroyed, so it is tested
    // along with IsSelect.
    if (!IsSelect || !SelectGear) return;
    SelectGear->node()->SetPosition(ScreenToWorld(screen) + kHoldOffset);
    ChackSeat(screen, kHoldOffset);
}

void GearControl::ChackSeat(gc::Vec2 screen, gc::Vec3 offset) {
    gc::Node* hit = GetRaycastHit(screen, Const::SeatLayer, offset);
    BaseSeat* seat = hit ? hit->Get<BaseSeat>() : nullptr;
    // Most swipes stay over the same seat, or over none, and need no change of marking.
    if (seat == CurrentSelectSeat.Get()) return;
    if (CurrentSelectSeat) CurrentSelectSeat->HideSelect();
    if (seat) seat->ShowSelect();
    // Becomes null when the gear is over no seat, and OnFingerUp then passes null to TryEnterSeat.
    CurrentSelectSeat = seat;
}

void GearControl::ReleaseSelect() {
    IsSelect = false;
    if (SelectGear) SelectGear->CancelSelect();
    if (CurrentSelectSeat) CurrentSelectSeat->HideSelect();
    // Both references are dropped last, since the calls above still need them.
    SelectGear.Reset();
    CurrentSelectSeat.Reset();
}

void GearControl::OnFingerUp(gc::Vec2) {
    gc::Log::Info("OnFingerUp");
    if (TouchLockTime > 0) return;
    // Each accepted release starts a quarter-second lock, even when nothing was held. Until Update
    // has counted it down, pick-ups, taps and further releases are ignored.
    TouchLockTime = 0.25f;
    if (!IsSelect || !SelectGear) return;
    AssemblePanel* panel = PanelOf<AssemblePanel>();
    // The panel reports that the gear is to be cleared away, so it is destroyed instead of being
    // seated. A local pointer carries it through leaving the seat.
    if (panel && panel->IsClean()) {
        panel->CleanGear();
        BaseGear* gear = SelectGear.Get();
        gear->ExitSeat();
        gear->DestroySelf();
        ReleaseSelect();
        panel->OnGearCancelSelect();
        return;
    }
    // The target is the seat marked by the last swipe; the release position is not used. The
    // selection ends in the callback whatever its result, and until that comes IsSelect stays true
    // and blocks new pick-ups.
    SelectGear->TryEnterSeat(CurrentSelectSeat.Get(), [this](bool) {
        ReleaseSelect();
        if (AssemblePanel* p = PanelOf<AssemblePanel>()) p->OnGearCancelSelect();
        AudioControl::ShowSFX("放下齿轮", 2);
    });
}

void GearControl::On_SimpleTap(gc::Vec2 screen) {
    gc::Log::Info("On_SimpleTap");
    if (TouchLockTime > 0 || IsPause || IsSelect) return;
    // Taps look on another layer than pick-ups and search the parents as well, so the collider hit
    // may sit on a child of the gear.
    gc::Node* hit = GetRaycastHit(screen, Const::PlayerLayer, {});
    BaseGear* gear = hit ? hit->GetInParent<BaseGear>() : nullptr;
    if (!gear) return;
    // The ad's answer can come much later, so the callback holds a checked reference. If the ad
    // fails or the gear is gone by then, nothing is unlocked and no event is sent.
    gc::Ref<BaseGear> target = gear;
    SDKManager::ShowRewardAD(ADPlacements::AdGear1, [target](bool ok) {
        if (!ok || !target) return;
        target->ADUnlock();
        SDKManager::SendEvent("adgear", {{"creatid", std::to_string(target->CreatID())}, {"place", "scene"}});
    });
}
