#pragma once
// The house of one area: a zombie building the car must destroy, or an invisible marker whose
// area ends when all its zombies are dead. It spawns the area's zombies on timers (a building in
// bursts, a marker one by one at a shrinking interval, the special zombies apart), keeps the
// living ones, counts the kills, and when it dies it kills the rest, sets the area's coin reward
// and moves the level on.
//
// Children: "Enemys" (spawn anchor; its second child holds the regular zombies), a 2D collider
// (enabled once the car is in range), the HP bar "UI/Progress", optionally "Model" whose children
// are the damage states of the building's picture (shown as HP falls, and flashing when hit) and
// "Rubble", left on the street when the building falls.
#include "battle/BaseFightUnit.h"
#include "battle/EnemyStock.h"
#include "core/EvtCallback.h"
#include "progression/AreaData.h"

#include <optional>
#include <vector>

namespace gc {
class Collider2D;
}
class BaseEnemy;

class EnemyHouse : public BaseFightUnit {
public:
    static constexpr float kAttackPosOffset = -1.5f;
    static constexpr int kBurstMin = 6, kBurstMax = 13;
    static constexpr float kBurstStep = 0.2f, kBurstWaitMin = 8, kBurstWaitMax = 10;
    static constexpr float kRegularAhead = 8, kSpecialAhead = 9.5f;

    gc::Ref<gc::Node> EnemysTra;
    std::vector<gc::Ref<BaseEnemy>> EnemyList;
    int num = 0;
    std::optional<AreaData> Data;
    bool IsInAttRange = false;
    gc::Ref<gc::Collider2D> Collider;
    float CreatTime = 0;
    std::vector<EnemyStock> EnemyStocks;
    int AllNum = 0;

    bool HasBuild() const { return Data && Data->HasBuild; }
    gc::Vec3 AttackPos() const { return node()->Position() + gc::Vec3{kAttackPosOffset, 0, 0}; }
    float FullHP() const override { return Data ? Data->HP : 1; }
    void DeathCB() override;
    void RefreshHP() override;

    void Init(const AreaData& data);
    void StartPlay();
    void EndPlay();
    void RemoveEnemy(BaseEnemy* enemy);
    gc::Vec3 GetCreatPos(float x) const;
    // The spawns, also reached by tests.
    BaseEnemy* CreatEnemy();
    BaseEnemy* CreatSpecialEnemy();
    bool HasStock() const { return !EnemyStocks.empty(); }

    void OnDestroy() override;

protected:
    void OnCreate() override;

private:
    gc::Routine ICreatBuild();
    gc::Routine ICreatMarker();
    gc::Routine ICreatSpecial();
    gc::Routine IBurst(int count);
    void OnUpdate();
    void OnTimeChange(const EvtParam&);
    bool RoomForOne() const;
    BaseEnemy* Spawn(const std::string& path, gc::Node* parent, float ahead, int lane, int skin, const EnemyGroup& group);
    void ShowDamageState();
};
