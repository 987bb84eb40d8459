#pragma once
// A zombie: spawned and initialised by its house with its group's numbers, it moves towards the
// car, attacks it when in range (its animation's events call the attack) and dies when its HP
// runs out, telling its house. Hits on zombies may be critical; a hit punches the model and
// shows the pre-critical number. Skins swap every part picture at once.
//
// Children: "Model" (the animator and the part sprites), "UI/Progress" (HP bar). Template values:
// "Type" (the EnemyType number), "HeadSprite" (path of the head sprite under the zombie, which
// may fly off at death).
#include "battle/BaseCharacter.h"
#include "core/Enums.h"
#include "core/IEnumeratorItem.h"
#include "progression/EnemyGroup.h"

#include <string>
#include <vector>

struct EnemyData;
namespace gc {
class SpriteRenderer;
class SpriteResolver;
} // namespace gc

class BaseEnemy : public BaseCharacter {
public:
    static constexpr int kHeadChance = 40;

    EnemyGroup Data;
    EnemyType Type = EnemyType::CloseAttack;
    gc::Ref<gc::Node> ModelTra;
    std::vector<gc::Ref<gc::SpriteResolver>> SpriteResolvers;
    std::vector<gc::Ref<gc::SpriteRenderer>> SpriteRenderers;
    gc::Ref<gc::SpriteRenderer> HeadSprite;
    IEnumeratorItem iFrost;

    float DamageValue() const { return Data.Damage; }
    float FullHP() const override { return Data.HP > 0 ? Data.HP : 1; }
    bool CountsAsKill() const override { return true; }
    float MoveSpeed() const;
    void Damage(float value) override;
    void DeathCB() override;

    // lane: the physics layer "Enemy" + lane (walkers also take a depth lane from it).
    using BaseCharacter::Init; // the unit's own set-up stays reachable beside the group's
    virtual void Init(int index, int skin, const EnemyGroup& group);
    virtual void SwitchSkin(int id);
    void Frost(float frostSpeed, float time);

    void Load(const nlohmann::json& fields) override;

protected:
    void OnCreate() override;
    // The critical roll: whether the hit is critical, and its final value.
    static float RollDamage(float value, bool& isCrit);
    void ShowNumber(float value, bool isCrit);
    // The car's x, or the far point once the level is over.
    static gc::Vec3 CarPos();
    // The start of every death: dead, routines stopped, the death effect at the given scale, out
    // of the house's list.
    void BeginDeath(float effectScale);

private:
    gc::Routine IFrost(float time);
    void Tint(gc::Color color);
    std::string headPath_;

public:
    // Read at every physics step: last, beside the walkers' own step fields.
    int Layer = 0;
    float Speed = 1;
    const EnemyData* BaseData = nullptr;
};
