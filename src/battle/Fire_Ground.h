#pragma once
// Burning or poisoned ground (pooled): every Value2 seconds it hurts what stands in its box on
// the enemy layers, until Value4 seconds have passed; then it goes back to the pool. It ticks
// ceil(Value4 / Value2) times.
#include "core/IEnumeratorItem.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

struct GearFuncData;
namespace gc {
class BoxCollider2D;
}

class Fire_Ground : public gc::Component {
public:
    static constexpr float kGroundY = -0.15f;
    float Damage = 0;
    IEnumeratorItem IAttack;
    gc::Ref<gc::BoxCollider2D> Collider;
    const GearFuncData* Data = nullptr;
    int Ticks = 0; // ticks of the current showing

    void Show(const GearFuncData* funcData, float damage, gc::Vec3 pos);

    void Awake() override;

private:
    gc::Routine ITick();
};
