/*
 * Turns an area's data into a running fight: Init copies the data and fills the stocks, StartPlay
 * starts the spawn coroutines and subscriptions, and Spawn lists each zombie until RemoveEnemy
 * takes it out. AllNum counts the zombies still to be killed, spawned or not, and an area without
 * a building ends when it reaches 0. DeathCB stops the spawning, kills those left and only then
 * moves on to the next house. Init must come before StartPlay, which returns at once without data.
 */
#include "battle/EnemyHouse.h"

#include "battle/BaseEnemy.h"
#include "battle/CameraControl.h"
#include "battle/Car.h"
#include "battle/GameControl.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/PlayerModel.h"
#include "ui/panels/FightPanel.h"

#include <algorithm>

void EnemyHouse::OnCreate() {
    BaseFightUnit::OnCreate();
    EnemysTra = node()->Find("Enemys");
    EnemyList.clear();
    Collider = node()->GetInChildren<gc::Collider2D>(true);
    if (auto* c = Collider.Get()) c->SetEnabled(false);
}

void EnemyHouse::Init(const AreaData& data) {
    Data = data;
    HP = FullHP();
    RefreshHP();
    EnemyStocks.clear();
    AllNum = 0;
    // The stocks keep pointers to these groups, so the loop runs over the house's own copy, not
    // the parameter. Data->Groups must not be changed while stocks are in use.
    for (const EnemyGroup& group : Data->Groups) {
        EnemyStocks.push_back({&group, group.Num});
        AllNum += group.Num;
    }
    // The special zombies are killed like the others, so they count towards the area's end.
    if (Data->SpecialGroup) AllNum += Data->SpecialNum;
}

void EnemyHouse::StartPlay() {
    if (!Data) return;
    CreatTime = Data->CreatTime.x;
    StartCoroutine(HasBuild() ? ICreatBuild() : ICreatMarker());
    if (Data->SpecialNum > 0 && Data->SpecialGroup) StartCoroutine(ICreatSpecial());
    if (FightPanel* panel = FightPanel::Current()) panel->ResetKillNum(AllNum);
    GameSupport::OnUpdate.Add(this, [this] { OnUpdate(); });
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtCallback::Bind(this, &EnemyHouse::OnTimeChange));
}

void EnemyHouse::EndPlay() {
    GameSupport::OnUpdate.Remove(this);
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtCallback::Bind(this, &EnemyHouse::OnTimeChange));
    StopAllCoroutines();
}

void EnemyHouse::OnUpdate() {
    if (!HasBuild() || IsInAttRange) return;
    GameControl* game = GameControl::Inst.Get();
    Car* car = game ? game->car.Get() : nullptr;
    if (!car || car->node()->Position().x < node()->Position().x - Const::AttackHouseDistance) return;
    // The flag is set before the event because Car::OnHouseRefresh reads it to stop the car. It
    // also makes this branch run once.
    IsInAttRange = true;
    if (auto* c = Collider.Get()) c->SetEnabled(true);
    EvtDispatcher::Trigger(Events::OnHouseRefresh);
}

void EnemyHouse::OnTimeChange(const EvtParam&) {
    // CreatTime holds the start, the floor and the step of the spawn interval. With (3, 1, 0.5)
    // the events give 2.5, 2, 1.5, 1 and then stay at 1.
    if (Data) CreatTime = std::max(Data->CreatTime.y, CreatTime - Data->CreatTime.z);
}

bool EnemyHouse::RoomForOne() const {
    return HasStock() && static_cast<int>(EnemyList.size()) < Const::MaxEnemyNum;
}

// The first two zombies come at once, without asking for room. The interval is read anew each
// round, so a time change takes effect from the next wait.
gc::Routine EnemyHouse::ICreatMarker() {
    for (int i = 0; i < 2; ++i)
        if (HasStock()) CreatEnemy();
    while (true) {
        co_await gc::Wait{CreatTime};
        if (RoomForOne()) CreatEnemy();
    }
}

gc::Routine EnemyHouse::ICreatBuild() {
    while (true) {
        // The burst runs beside this loop, so the 8 to 10 s count from its start, and a burst
        // still waiting for room can overlap the next one.
        StartCoroutine(IBurst(gc::Random::RangeInclusive(kBurstMin, kBurstMax)));
        co_await gc::Wait{gc::Random::Range(kBurstWaitMin, kBurstWaitMax)};
    }
}

gc::Routine EnemyHouse::IBurst(int count) {
    while (true) {
        // A zombie without room is held over rather than dropped, since count falls only when
        // there was room.
        if (count > 0 && RoomForOne()) {
            CreatEnemy();
            --count;
        }
        co_await gc::Wait{kBurstStep};
    }
}

gc::Routine EnemyHouse::ICreatSpecial() {
    for (int i = 0; i < Data->SpecialNum; ++i) {
        co_await gc::Wait{Data->SpecialCreatTime};
        CreatSpecialEnemy();
    }
}

namespace {

const LevelConfig* Templates() {
    const auto type = static_cast<int>(DataContral::CurrentWorld().levelType);
    return DataContral::Config.GetLevelConfig(type);
}

} // namespace

BaseEnemy* EnemyHouse::CreatEnemy() {
    if (EnemyStocks.empty()) return nullptr;
    // The groups have equal chances whatever their remaining stock; a group leaves the draw when
    // its stock is used up.
    const auto pick = static_cast<std::size_t>(gc::Random::Range(0, static_cast<int>(EnemyStocks.size())));
    // This refers to the group inside Data, not to the stock entry, so it stays valid after the
    // erase below.
    const EnemyGroup& group = *EnemyStocks[pick].Group;
    if (--EnemyStocks[pick].Num <= 0) EnemyStocks.erase(EnemyStocks.begin() + static_cast<std::ptrdiff_t>(pick));
    if (group.EnemyIDs.empty()) return nullptr;
    const int id = group.EnemyIDs[static_cast<std::size_t>(gc::Random::Range(0, static_cast<int>(group.EnemyIDs.size())))];
    const LevelConfig* config = Templates();
    const std::string* path = config ? config->GetEnemy(id) : nullptr;
    gc::Node* anchor = EnemysTra.Get();
    gc::Node* parent = anchor && anchor->ChildCount() > 1 ? anchor->Child(1) : anchor;
    if (!path) {
        gc::Log::Error("EnemyHouse: enemy id " + std::to_string(id) + " names no template");
        return nullptr;
    }
    // The last three digits of the id choose the skin: 2003 gives skin 3.
    return Spawn(*path, parent, kRegularAhead, 2, id % 1000, group);
}

BaseEnemy* EnemyHouse::CreatSpecialEnemy() {
    const LevelConfig* config = Templates();
    // The size check covers Enemys[4] below: special zombies share that one template, and their id
    // only chooses the skin.
    if (!Data || !Data->SpecialGroup || !config || config->Enemys.size() <= 4 || Data->SpecialGroup->EnemyIDs.empty())
        return nullptr;
    const auto& ids = Data->SpecialGroup->EnemyIDs;
    const int id = ids[static_cast<std::size_t>(gc::Random::Range(0, static_cast<int>(ids.size())))];
    const int lane = gc::Random::RangeInclusive(1, 3);
    return Spawn(config->Enemys[4], EnemysTra.Get(), kSpecialAhead, lane, id % 1000, *Data->SpecialGroup);
}

BaseEnemy* EnemyHouse::Spawn(const std::string& path, gc::Node* parent, float ahead, int lane, int skin,
                             const EnemyGroup& group) {
    ++num;
    gc::Node* made = gc::Resources::Instantiate(path, parent ? parent : node());
    BaseEnemy* enemy = made ? made->Get<BaseEnemy>() : nullptr;
    if (!enemy) {
        gc::Log::Error("EnemyHouse: the zombie template " + path + " has no BaseEnemy");
        if (made) made->Destroy();
        return nullptr;
    }
    made->SetName(std::to_string(num));
    made->SetPosition(GetCreatPos(ahead));
    made->SetLocalRotation(0);
    enemy->Init(lane, skin, group);
    EnemyList.emplace_back(enemy);
    return enemy;
}

gc::Vec3 EnemyHouse::GetCreatPos(float x) const {
    const gc::Node* anchor = EnemysTra.Get() ? EnemysTra.Get() : node();
    const gc::Vec3 p = anchor->Position();
    GameControl* game = GameControl::Inst.Get();
    const float carX = game && game->car ? game->car->Pos().x : p.x;
    // Zombies appear a fixed distance ahead of the car but never beyond the anchor. With the
    // anchor at 100 and x = 8, a car at 60 gives 68 and a car at 95 gives 100.
    return {std::min(p.x, carX + x), p.y, p.z};
}

void EnemyHouse::RemoveEnemy(BaseEnemy* enemy) {
    auto it = std::find_if(EnemyList.begin(), EnemyList.end(), [enemy](const auto& e) { return e.Get() == enemy; });
    // The counts change only for a listed zombie, so a repeated call can't count one kill twice.
    if (it != EnemyList.end()) {
        EnemyList.erase(it);
        --AllNum;
        if (FightPanel* panel = FightPanel::Current()) panel->AddKillNum(-1);
    }
    if (!HasBuild() && AllNum <= 0) Death();
}

void EnemyHouse::RefreshHP() {
    BaseFightUnit::RefreshHP();
    ShowDamageState();
}

void EnemyHouse::ShowDamageState() {
    gc::Node* art = node()->Find("Model");
    if (!art || art->ChildCount() == 0) return;
    // Intact above two thirds, damaged above a third, ruined below.
    const float ratio = HP / FullHP();
    // With three pictures, half HP gives 0.5 × 3 = 1.5, so index 1. At 0 HP the product is 3,
    // which the minimum brings back to the last index, 2.
    const std::size_t states = art->ChildCount();
    const std::size_t shown =
        std::min(states - 1, static_cast<std::size_t>((1 - ratio) * static_cast<float>(states)));
    for (std::size_t i = 0; i < states; ++i) art->Child(i)->SetActive(i == shown);
}

void EnemyHouse::DeathCB() {
    IsDeath = true;
    if (HasBuild()) {
        AudioControl::ShowSFX("建筑物爆炸", 7);
        if (gc::Node* fx = Pool_Effect::GetResources("035_hq_hit", 1)) fx->SetPosition(node()->Position());
        if (CameraControl* cam = CameraControl::Inst.Get()) cam->ShakeCam();
        if (gc::Node* rubble = node()->Find("Rubble")) {
            // The rubble must leave the house first, or it would be hidden together with it below.
            rubble->SetParent(node()->Parent(), true);
            rubble->SetActive(true);
        }
    }
    GameControl* game = GameControl::Inst.Get();
    if (game && Data) game->SetHouseReward(static_cast<int>(Data->Coin));
    EndPlay();
    // The loop runs over a copy because a dying zombie may be taken out of EnemyList through
    // RemoveEnemy, which would invalidate the iteration.
    for (const auto& e : std::vector<gc::Ref<BaseEnemy>>(EnemyList))
        if (BaseEnemy* enemy = e.Get()) enemy->Death();
    node()->SetActive(false);
    if (game) game->NextHouse();
}

void EnemyHouse::OnDestroy() {
    GameSupport::OnUpdate.Remove(this);
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtCallback::Bind(this, &EnemyHouse::OnTimeChange));
}
