#include "battle/WeaponHit.h"

#include "battle/BaseFightUnit.h"
#include "battle/Car.h"
#include "battle/GameControl.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"

namespace {
// The count belongs to one level: a new level controller starts it again.
float dealt = 0;
gc::Ref<GameControl> countedLevel;

void Follow() {
    if (countedLevel.Get() != GameControl::Inst.Get()) {
        countedLevel = GameControl::Inst.Get();
        dealt = 0;
    }
}
} // namespace

BaseFightUnit* WeaponHit::UnitOf(const gc::Collider2D* collider) {
    return collider ? collider->node()->GetInParent<BaseFightUnit>() : nullptr;
}

bool WeaponHit::Hurt(const gc::Collider2D* collider, float damage) {
    BaseFightUnit* unit = UnitOf(collider);
    if (!unit) return false;
    const float before = unit->HP;
    unit->Damage(damage);
    if (!dynamic_cast<Car*>(unit)) Count(before - unit->HP);
    return true;
}

int WeaponHit::HurtAll(const std::vector<gc::Collider2D*>& colliders, float damage, std::size_t limit) {
    const std::size_t n = limit == 0 ? colliders.size() : std::min(limit, colliders.size());
    int hurt = 0;
    for (std::size_t i = 0; i < n; ++i) hurt += Hurt(colliders[i], damage) ? 1 : 0;
    return hurt;
}

int WeaponHit::HurtInCircle(gc::Vec2 center, float radius, std::uint32_t mask, float damage, std::size_t limit) {
    // The list's room is kept for the next blast; a hurt that blasts again meanwhile (a death
    // that explodes) finds it taken and uses a list of its own.
    static std::vector<gc::Collider2D*> room;
    std::vector<gc::Collider2D*> hits = std::move(room);
    gc::Physics2D::OverlapCircleAll(center, radius, mask, hits);
    const int hurt = HurtAll(hits, damage, limit);
    room = std::move(hits);
    return hurt;
}

float WeaponHit::DamageDealt() {
    Follow();
    return dealt;
}

void WeaponHit::Count(float taken) {
    Follow();
    dealt += taken;
}
