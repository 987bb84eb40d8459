#pragma once
// The spine of a level in the battle scene. It creates the areas' houses one after the other,
// alternates the assembly phase (the car in the workshop, the board editable) with the fight
// phase (the car drives, the gears fire, the house spawns zombies), offers one revival per level
// when the car dies, and ends the level won (every area cleared) or lost. It also owns the time
// scale, the nearest-enemy query that weapons aim with, and the per-level counters.
//
// Children: "Workshop" (the workshop backdrop, shown during assembly).
#include "core/SceneService.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <functional>
#include <optional>
#include <vector>

struct AreaData;
class BaseEnemy;
class Car;
class EnemyHouse;

// Where a level stands, for the driver and tests.
enum class BattleState { None, Starting, Assembly, Fighting, Revival, Ending };

class GameControl : public SceneService<GameControl, false> {
public:
    static constexpr int AllGetNumStart = 2;
    static constexpr float CreatHouseAhead = 10, CreatMarkerAhead = 1000;

    gc::Ref<Car> car;
    int HouseIndex = -1;
    gc::Ref<EnemyHouse> CurrentHouse;
    gc::Ref<BaseEnemy> nearbyEnemy;
    gc::Ref<gc::Node> Workshop;
    bool GameState = false;
    bool HasDeath = false;
    int HouseReward = 0;
    int AllGetNum = AllGetNumStart;
    int AttackUAVNum = 0;
    bool IsPlay = false;
    BattleState State = BattleState::None;
    // Set once the level ended: whether it was won.
    std::optional<bool> Result;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void EnterAssemble(bool isInit);
    void ExitAssemble();
    void NextHouse();
    void TryEndGame(bool result, std::function<void(bool)> playerCB);
    void EndGame(bool result);
    static void SetTime(float timeScale);
    void StartPlay() { IsPlay = true; }
    void EndPlay();
    void AddAttackUAVNum();
    void RemoveAttackUAVNum();
    void SetHouseReward(int num) { HouseReward = num; }

    BaseEnemy* NearbyEnemy();
    bool HasNearEnemy() { return NearbyEnemy() != nullptr; }
    // The current house's living zombies, or null when there is no house or none lives.
    const std::vector<gc::Ref<BaseEnemy>>* EnemyList() const;
    gc::Vec3 GetTargetPos(gc::Vec3 defultPos);
    gc::Vec3 GetTargetPlanePos(float defultX, float maxX);
    void CreatHouse(const AreaData& area);
    void ChackNearbyEnemy();

private:
    gc::Routine IEnterAssemble(bool isInit);
    // The level ended (or its car is gone): the phase changes stop where they are.
    bool Ended() const;
    gc::Routine IExitAssemble();
    gc::Routine IEnd(bool result);
    void RefreshUAVSFX();
    // The time scale of play: faster while accelerate time is left.
    static float PlayTimeScale();
};
