/*
 * Runs a level as coroutines steered by State. StartGame places the first house and opens the
 * first assembly; ExitAssemble leads into the fight; NextHouse then places another house and opens
 * another assembly, or ends the level as won. The phase routines ask Ended after their waits,
 * because the car can be gone by then. TryEndGame stops time for the revival offer, and EndGame is
 * the only way into Ending. Weapons aim through a cached nearest enemy that a shared tick
 * refreshes.
 */
#include "battle/GameControl.h"

#include "battle/BaseEnemy.h"
#include "battle/BattleLayers.h"
#include "battle/CameraControl.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "fx/AudioControl.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"
#include "services/SDKManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/CompletePanel.h"
#include "ui/panels/DeathPanel.h"
#include "ui/panels/FightPanel.h"

#include <algorithm>

namespace {

template <class T>
void ClosePanel() {
    if (UIRoot::Inst) UIRoot::Inst->Close<T>();
}

// The fight screen's cover slides from one local x to another in a second, linear.
void SlideMask(float from, float to) {
    FightPanel* panel = FightPanel::Current();
    gc::Node* mask = panel ? panel->MaskTra.Get() : nullptr;
    if (!mask) return;
    mask->SetActive(true);
    mask->SetLocalPosition({from, mask->LocalPosition().y, 0});
    // Equal ends, as the first assembly uses them, only place the cover and start no tween.
    if (from != to) gc::Tweens::LocalMoveX(mask, to, 1).SetEase(gc::Ease::Linear);
}

void ShowOther(bool show) {
    if (FightPanel* panel = FightPanel::Current())
        if (gc::Node* other = panel->OtherTra.Get()) other->SetActive(show);
}

// The camera shows the workshop or the street; the board's ready seats belong to the workshop.
void SwitchCamera(FreeCameraType mode) {
    if (CameraControl* cam = CameraControl::Inst.Get()) cam->SwitchCamMode(mode, 0);
    if (GearControl* board = GearControl::Inst.Get())
        if (gc::Node* ready = board->ReadySeatListTra.Get()) ready->SetActive(mode == FreeCameraType::WorkShop);
}

// The sound service lives in the start scene; a battle run without it stays silent.
AudioControl* Audio() { return AudioControl::Inst.Get(); }

constexpr float kMaskShut = 0, kMaskRight = Const::CarMaskWidth, kMaskLeft = -Const::CarMaskWidth;
constexpr const char* kUAVLoop = "加特林普攻循环";

} // namespace

void GameControl::Awake() {
    SceneService::Awake();
    BattleLayers::ApplyCollisionMatrix();
    Workshop = node()->Find("Workshop");
    if (gc::Node* w = Workshop.Get()) w->SetActive(false);
    if (gc::Scene* scene = node()->GetScene())
        if (gc::Node* carNode = scene->Find("Car")) car = carNode->Get<Car>();
    // The map's name comes from the player's current level, so without player data no map is made,
    // and Start then refuses to begin.
    if (DataContral::Player) gc::Resources::Instantiate("Map/" + DataContral::CurrentLevelModel().MapName());
    HouseIndex = -1;
}

void GameControl::Start() {
    // The code after this uses the interface root and the car without checking them, so a level
    // must not start when either is missing.
    if (!DataContral::Player || !UIRoot::Inst || !car) {
        gc::Log::Error("GameControl: the player's data, the interface root or the car is missing, so no level "
                       "starts (start the game through its boot)");
        return;
    }
    if (AudioControl* audio = Audio()) audio->ShowMusic("Bgm");
    car->Init();
    StartGame();
}

float GameControl::PlayTimeScale() {
    return DataContral::CurrentWorld().AccelerateTime() > 0 ? Const::AccelerateScale : 1.0f;
}

// The scale goes both to DataContral and to the engine's clock; changing it through here keeps the
// two equal.
void GameControl::SetTime(float timeScale) {
    DataContral::TimeScale = timeScale;
    gc::Time::SetTimeScale(timeScale);
}

void GameControl::StartGame() {
    SetTime(PlayTimeScale());
    if (AudioControl* audio = Audio()) audio->ShowMusic("关卡内音乐");
    GameState = true;
    State = BattleState::Starting;
    // The panel has to exist before NextHouse, which refreshes its level display, and before the
    // assembly, which slides the cover that belongs to it.
    UIRoot::Inst->Add<FightPanel>();
    SwitchCamera(FreeCameraType::Fight);
    GameSupport::OnFreeUpdate.Add(this, [this] { ChackNearbyEnemy(); });
    // For the first house NextHouse opens no assembly; the routine below does so after a second.
    NextHouse();
    car->StartGame();
    // The scene is ready for input once the first assembly has opened.
    if (gc::Scene* scene = node()->GetScene()) scene->HoldReady();
    // The object is passed as a parameter and not captured: the lambda itself is gone after this
    // statement, while a coroutine's parameters are kept in its frame across the wait.
    StartCoroutine([](GameControl* self) -> gc::Routine {
        co_await gc::Wait{1};
        self->EnterAssemble(true);
    }(this));
    SDKManager::SendEvent("levelstart", {{"number", std::to_string(DataContral::CurrentWorld().CurrentLevel() + 1)}});
}

void GameControl::NextHouse() {
    // The index starts at -1, so the first call yields 0. With three areas, calls one to three
    // place houses 0, 1 and 2, and the fourth ends the level as won.
    ++HouseIndex;
    const auto& areas = DataContral::CurrentLevelModel().Area;
    if (HouseIndex < static_cast<int>(areas.size())) {
        CreatHouse(areas[static_cast<std::size_t>(HouseIndex)]);
        if (HouseIndex > 0) EnterAssemble(false);
    } else {
        EndGame(true);
    }
    if (FightPanel* panel = FightPanel::Current()) panel->RefreshLevel();
    EvtDispatcher::Trigger(Events::OnHouseRefresh);
}

void GameControl::CreatHouse(const AreaData& area) {
    // An area without a building still gets a template with an EnemyHouse, so the rest of the
    // level can treat both kinds alike.
    const std::string path = area.HasBuild ? "Map/House/" + area.BuildName : "Map/House/House_Null";
    gc::Node* made = gc::Resources::Instantiate(path);
    EnemyHouse* house = made ? made->GetInChildren<EnemyHouse>(true) : nullptr;
    if (!house) {
        gc::Log::Error("GameControl: the house template " + path + " has no EnemyHouse");
        if (made) made->Destroy();
        return;
    }
    CurrentHouse = house;
    gc::Vec3 p = made->Position();
    // With the car at x 50, a building lands at 60 and the marker at 1050; y and z stay as the
    // template has them.
    p.x = car->node()->Position().x + (area.HasBuild ? CreatHouseAhead : CreatMarkerAhead);
    made->SetPosition(p);
    house->Init(area);
}

bool GameControl::Ended() const { return State == BattleState::Ending || !car; }

void GameControl::EnterAssemble(bool isInit) { StartCoroutine(IEnterAssemble(isInit)); }

gc::Routine GameControl::IEnterAssemble(bool isInit) {
    // The level can end while the board opens (the settings' exit, the car's death): the car is
    // gone then, and the assembly does not open any more; the scene is ready for input all the same.
    auto ended = [this, isInit] {
        if (!Ended()) return false;
        if (isInit)
            if (gc::Scene* scene = node()->GetScene()) scene->ReleaseReady();
        return true;
    };
    if (ended()) co_return;
    // The car keeps rolling behind the cover and stops only when the assembly panel is open.
    car->IsMove = true;
    // A held accelerate button is let go: the board is edited now, not driven.
    if (FightPanel* panel = FightPanel::Current(); panel && panel->IsAccelerateBtnDown) panel->OnOnAccelerateBtnUp();
    if (GearControl* board = GearControl::Inst.Get()) board->EndPlay();
    EndPlay();
    // The first assembly begins with the cover already shut and only holds it there for 0.75
    // seconds; later ones wait the full second that the cover needs to slide in.
    if (isInit) {
        SlideMask(kMaskShut, kMaskShut);
        co_await gc::Wait{0.75f};
    } else {
        SlideMask(kMaskRight, kMaskShut);
        co_await gc::Wait{1};
    }
    if (ended()) co_return;
    // The cover is shut at this moment, so the swap from street to workshop happens behind it
    // while it begins to slide away.
    SlideMask(kMaskShut, kMaskLeft);
    ShowOther(false);
    SwitchCamera(FreeCameraType::WorkShop);
    if (gc::Node* w = Workshop.Get()) {
        w->SetActive(true);
        // The car goes on moving during the wait below, so the backdrop is set ahead of it by
        // CarSpeed and not at its present x.
        w->SetLocalPosition({car->node()->Position().x + Const::CarSpeed, w->LocalPosition().y, w->LocalPosition().z});
    }
    co_await gc::Wait{1};
    if (ended()) co_return;
    UIRoot::Inst->Add<AssemblePanel>();
    if (HouseReward > 0)
        if (FightPanel* panel = FightPanel::Current()) panel->ShowManyCurrency(car->node()->Position(), static_cast<float>(HouseReward), 15);
    if (GearControl* board = GearControl::Inst.Get()) board->RefreshReadySeat();
    car->IsMove = false;
    // Set last, because ExitAssemble acts only in this state: the player cannot leave before the
    // board is ready.
    State = BattleState::Assembly;
    if (isInit)
        if (gc::Scene* scene = node()->GetScene()) scene->ReleaseReady();
}

void GameControl::ExitAssemble() {
    if (State != BattleState::Assembly) return;
    // Changing the state before the routine starts makes a second call do nothing. Fighting
    // therefore holds for about two seconds before the house and the board start to play.
    State = BattleState::Fighting;
    StartCoroutine(IExitAssemble());
}

gc::Routine GameControl::IExitAssemble() {
    if (GearControl* board = GearControl::Inst.Get()) board->CleanReadySeat();
    ClosePanel<AssemblePanel>();
    car->IsMove = true;
    SlideMask(kMaskRight, kMaskShut);
    co_await gc::Wait{1};
    if (Ended()) co_return;
    SlideMask(kMaskShut, kMaskLeft);
    ShowOther(true);
    SwitchCamera(FreeCameraType::Fight);
    if (gc::Node* w = Workshop.Get()) w->SetActive(false);
    co_await gc::Wait{1};
    if (Ended()) co_return;
    // Play starts only after the cover has had its second to slide away.
    if (EnemyHouse* house = CurrentHouse.Get()) house->StartPlay();
    if (GearControl* board = GearControl::Inst.Get()) board->StartPlay();
    StartPlay();
}

void GameControl::TryEndGame(bool result, std::function<void(bool)> playerCB) {
    // The revival has been offered before, so the caller hears false at once and the level ends
    // without a panel.
    if (HasDeath) {
        playerCB(false);
        EndGame(result);
        return;
    }
    HasDeath = true;
    SetTime(0);
    // The car can die in more than one phase, so the phase is kept here and a revival puts back
    // exactly that one.
    const BattleState before = State;
    State = BattleState::Revival;
    DeathPanel* panel = UIRoot::Inst->Add<DeathPanel>();
    // The panel's answer can come after this object is gone, and playerCB may itself change the
    // scene, so the callback holds a Ref and reads it only after playerCB has run.
    panel->Init([self = gc::Ref<GameControl>(this), playerCB = std::move(playerCB), result, before](bool t) {
        playerCB(t);
        GameControl* game = self.Get();
        if (!game) return;
        if (t) {
            SetTime(PlayTimeScale());
            game->State = before;
            return;
        }
        // A lost level plays out at plain speed, even when accelerate time is left.
        SetTime(1);
        game->EndGame(result);
    });
}

void GameControl::EndGame(bool result) {
    // The first result stands: a later call, such as a loss reported after a win, changes nothing.
    if (State == BattleState::Ending) return;
    EndPlay();
    ClosePanel<AssemblePanel>();
    if (AudioControl* audio = Audio()) audio->HideAllLoopSFX();
    // Levels count from 0 but are reported from 1. The number is still that of the level just
    // played, since IEnd advances it only after its waits.
    SDKManager::SendEvent("levelend", {{"number", std::to_string(DataContral::CurrentWorld().CurrentLevel() + 1)},
                                       {"result", result ? "True" : "False"},
                                       {"nodeIndex", std::to_string(HouseIndex + 1)}});
    // A guided step cannot outlive its level (the flight picture may be up when the car dies).
    TutorialManager::Abort();
    if (GearControl* board = GearControl::Inst.Get()) board->EndPlay();
    if (car) car->EndGame(result);
    if (EnemyHouse* house = CurrentHouse.Get()) house->EndPlay();
    StartCoroutine(IEnd(result));
    // Flyers read this flag between their legs and stop hovering once it is false.
    GameState = false;
    State = BattleState::Ending;
    Result = result;
}

gc::Routine GameControl::IEnd(bool result) {
    CameraControl* cam = CameraControl::Inst.Get();
    if (result) {
        AudioControl::ShowSFX("过关音效", 5);
        ClosePanel<FightPanel>();
        if (cam) cam->IsMoveing = true;
        if (car) car->SpeedMultiple = 4;
        co_await gc::Wait{2.5f};
    } else {
        AudioControl::ShowSFX("关卡失败", 3);
        if (cam) cam->ShakeCam();
        co_await gc::Wait{2};
        // The camera is looked up again because it may have been destroyed during the two seconds
        // of waiting.
        if ((cam = CameraControl::Inst.Get())) cam->IsMoveing = true;
    }
    if (car) car->node()->Destroy();
    if (AudioControl* audio = Audio()) audio->HideAllLoopSFX();
    // After a win the panel is closed already; this call is for the loss, which keeps it up until
    // now.
    ClosePanel<FightPanel>();
    UIRoot::Inst->Add<CompletePanel>();
    // The level advances last, so CompletePanel is created while the current level is still the
    // one just played.
    if (result) DataContral::CurrentWorld().AddLevel();
}

void GameControl::EndPlay() {
    IsPlay = false;
    // With IsPlay false the refresh silences the drones' loop, though their count is kept.
    RefreshUAVSFX();
}

void GameControl::AddAttackUAVNum() {
    ++AttackUAVNum;
    RefreshUAVSFX();
}

void GameControl::RemoveAttackUAVNum() {
    // Held at zero, so one removal too many cannot swallow the next addition.
    AttackUAVNum = std::max(0, AttackUAVNum - 1);
    RefreshUAVSFX();
}

void GameControl::RefreshUAVSFX() {
    AudioControl* audio = Audio();
    if (!audio) return;
    if (IsPlay && AttackUAVNum > 0) audio->ShowLoopSFX(kUAVLoop);
    else audio->HideLoopSFX(kUAVLoop);
}

const std::vector<gc::Ref<BaseEnemy>>* GameControl::EnemyList() const {
    const EnemyHouse* house = CurrentHouse.Get();
    // This points into the house's own list, so it is valid only while that house lives and should
    // not be stored.
    return house && !house->EnemyList.empty() ? &house->EnemyList : nullptr;
}

void GameControl::ChackNearbyEnemy() {
    // Cleared first, so that no old target remains when the list is missing or holds only dead
    // references.
    nearbyEnemy = nullptr;
    const auto* list = EnemyList();
    if (!list) return;
    BaseEnemy* best = nullptr;
    float bestX = 0;
    for (const auto& e : *list) {
        BaseEnemy* enemy = e.Get();
        if (!enemy) continue;
        const float x = enemy->node()->Position().x;
        // The smallest x wins, wherever the car is: of zombies at 12, 8 and 10 the one at 8 is
        // taken, and on a tie the earlier in the list.
        if (!best || bestX > x) {
            best = enemy;
            bestX = x;
        }
    }
    nearbyEnemy = best;
}

BaseEnemy* GameControl::NearbyEnemy() {
    // The cached zombie may have died since the last tick, so an empty reference triggers a new
    // search at once.
    if (!nearbyEnemy) ChackNearbyEnemy();
    return nearbyEnemy.Get();
}

gc::Vec3 GameControl::GetTargetPos(gc::Vec3 defultPos) {
    const float carX = car ? car->Pos().x : 0;
    // The aim reaches at most 6 ahead of the car: with the car at 10, a zombie at 20 gives 16 and
    // one at 13 gives 13.
    if (BaseEnemy* enemy = NearbyEnemy()) return {std::min(enemy->node()->Position().x, carX + 6), 0.3f, 0};
    if (EnemyHouse* house = CurrentHouse.Get(); house && house->IsInAttRange) return house->AttackPos();
    return defultPos;
}

gc::Vec3 GameControl::GetTargetPlanePos(float defultX, float maxX) {
    const float carX = car ? car->Pos().x : 0;
    float x = defultX;
    // With the car at 10 and maxX 8, a zombie at 11 gives 13.25 and one at 30 gives 18. maxX must
    // be at least 3.25, since std::clamp needs ordered bounds.
    if (BaseEnemy* enemy = NearbyEnemy()) x = std::clamp(enemy->node()->Position().x, carX + 3.25f, carX + maxX);
    else if (EnemyHouse* house = CurrentHouse.Get(); house && house->IsInAttRange) x = carX + maxX;
    return {x, Const::PlaneH, 0};
}

void GameControl::OnDestroy() {
    // The handler holds this, so it has to be removed before the object goes.
    GameSupport::OnFreeUpdate.Remove(this);
    // The battle's panels belong to this scene even though they hang under the long-lived
    // interface root; they go with it (the scene change saves on its own).
    if (UIRoot::Inst) {
        if (auto* panel = UIRoot::Inst->Get<AssemblePanel>()) panel->node()->Destroy();
        if (auto* panel = UIRoot::Inst->Get<FightPanel>()) panel->node()->Destroy();
        if (auto* panel = UIRoot::Inst->Get<DeathPanel>()) panel->node()->Destroy();
    }
    SceneService::OnDestroy();
}
