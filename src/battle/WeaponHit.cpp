#include "battle/WeaponHit.h"

#include "battle/BaseFightUnit.h"
#include "battle/GameControl.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"

namespace {
// The count belongs to one level: a new level controller starts it again.
float dealt = 0;
std::array<float, WeaponHit::kFunctions.size()> dealtBy{};
int kills = 0;
gc::Ref<GameControl> countedLevel;

void Follow() {
    if (countedLevel.Get() != GameControl::Inst.Get()) {
        countedLevel = GameControl::Inst.Get();
        dealt = 0;
        dealtBy.fill(0);
        kills = 0;
    }
}

// The slot of a function's count, or the slot count for one that deals no damage.
std::size_t SlotOf(int funcId) {
    std::size_t i = 0;
    while (i < WeaponHit::kFunctions.size() && WeaponHit::kFunctions[i] != funcId) ++i;
    return i;
}
} // namespace

BaseFightUnit* WeaponHit::UnitOf(const gc::Collider2D* collider) {
    return collider ? collider->node()->GetInParent<BaseFightUnit>() : nullptr;
}

bool WeaponHit::Hurt(const gc::Collider2D* collider, float damage, int funcId) {
    return Hurt(UnitOf(collider), damage, funcId);
}

bool WeaponHit::Hurt(BaseFightUnit* unit, float damage, int funcId) {
    if (!unit) return false;
    const float before = unit->HP;
    unit->Damage(damage);
    if (unit->CountsPlayerDamage())
        Count(funcId, before - unit->HP, before > 0 && unit->HP <= 0 && unit->CountsAsKill());
    return true;
}

int WeaponHit::HurtAll(const std::vector<gc::Collider2D*>& colliders, float damage, int funcId, std::size_t limit) {
    const std::size_t n = limit == 0 ? colliders.size() : std::min(limit, colliders.size());
    int hurt = 0;
    for (std::size_t i = 0; i < n; ++i) hurt += Hurt(colliders[i], damage, funcId) ? 1 : 0;
    return hurt;
}

int WeaponHit::HurtInCircle(gc::Vec2 center, float radius, std::uint32_t mask, float damage, int funcId,
                            std::size_t limit) {
    // The list's room is kept for the next blast; a hurt that blasts again meanwhile (a death
    // that explodes) finds it taken and uses a list of its own.
    static std::vector<gc::Collider2D*> room;
    std::vector<gc::Collider2D*> hits = std::move(room);
    gc::Physics2D::OverlapCircleAll(center, radius, mask, hits);
    const int hurt = HurtAll(hits, damage, funcId, limit);
    room = std::move(hits);
    return hurt;
}

float WeaponHit::DamageDealt() {
    Follow();
    return dealt;
}

float WeaponHit::DamageBy(int funcId) {
    Follow();
    const std::size_t slot = SlotOf(funcId);
    return slot < dealtBy.size() ? dealtBy[slot] : 0;
}

int WeaponHit::Kills() {
    Follow();
    return kills;
}

void WeaponHit::Count(int funcId, float taken, bool killed) {
    Follow();
    dealt += taken;
    if (const std::size_t slot = SlotOf(funcId); slot < dealtBy.size()) dealtBy[slot] += taken;
    if (killed) ++kills;
}
