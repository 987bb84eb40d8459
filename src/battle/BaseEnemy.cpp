/*
 * Handles a zombie's set-up, hits, death and frost. OnCreate gathers the model's parts, and Init
 * then applies the group's numbers, the skin and the lane. Damage rolls for a critical and lowers
 * HP through the base class, which calls DeathCB at 0; that runs BeginDeath, may send a head
 * flying and destroys the node. Frost changes speed, animation and tint together, and IFrost puts
 * all three back.
 */
#include "battle/BaseEnemy.h"

#include "battle/Car.h"
#include "battle/DamageControl.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "core/ToolManager.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/JsonFields.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteResolver.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"

void BaseEnemy::Load(const nlohmann::json& fields) {
    BaseCharacter::Load(fields);
    int type = static_cast<int>(Type);
    gc::JsonFields::Read(fields, "Type", type);
    Type = static_cast<EnemyType>(type);
    gc::JsonFields::Read(fields, "HeadSprite", headPath_);
}

void BaseEnemy::OnCreate() {
    BaseCharacter::OnCreate();
    iFrost = IEnumeratorItem(this);
    ModelTra = node()->Find("Model");
    // Cleared first, so that running the creation again would not list a part twice.
    SpriteResolvers.clear();
    SpriteRenderers.clear();
    if (gc::Node* model = ModelTra.Get())
        SceneExtension::Visit(model, [this](gc::Node* n) {
            // One node may enter both lists: resolvers change its picture with the skin, renderers
            // take the frost tint.
            if (auto* r = n->Get<gc::SpriteResolver>()) SpriteResolvers.emplace_back(r);
            if (auto* s = n->Get<gc::SpriteRenderer>()) SpriteRenderers.emplace_back(s);
        });
    if (!headPath_.empty())
        if (gc::Node* head = node()->Find(headPath_)) HeadSprite = head->Get<gc::SpriteRenderer>();
}

float BaseEnemy::MoveSpeed() const { return BaseData ? BaseData->MoveSpeed : 0; }

void BaseEnemy::Init(int index, int skin, const EnemyGroup& group) {
    BaseCharacter::Init();
    BaseData = DataContral::ExcleData().GetEnemyData(static_cast<int>(Type));
    SwitchSkin(skin);
    // Data has to be set before RefreshHP, because FullHP reads Data.HP. A group with HP 50 then
    // gives 50 / 50 = 1, a full bar.
    Data = group;
    HP = group.HP;
    RefreshHP();
    // Index 2 looks up the layer "Enemy2"; a negative result leaves the node on the layer it has.
    Layer = gc::Layers::NameToLayer("Enemy" + std::to_string(index));
    if (Layer >= 0) node()->SetLayer(Layer);
}

// The category is the part node's own name and the label is the skin number, so renaming a part
// node in the model breaks its skins.
void BaseEnemy::SwitchSkin(int id) {
    const std::string label = std::to_string(id);
    for (const auto& r : SpriteResolvers)
        if (auto* resolver = r.Get()) resolver->SetCategoryAndLabel(resolver->node()->Name(), label);
}

float BaseEnemy::RollDamage(float value, bool& isCrit) {
    const EvolveModel& evolve = DataContral::EvolveSystem();
    isCrit = evolve.IsCrit();
    return isCrit ? evolve.GetCritDamage(value) : value;
}

void BaseEnemy::ShowNumber(float value, bool isCrit) {
    // Most hits come while the last number still shows: no place is worked out for those.
    if (auto* dc = damageControl.Get(); dc && dc->CanShowUI())
        dc->ShowUI(value, node()->Position() + gc::Vec3{0, 1.5f, 0}, isCrit);
}

void BaseEnemy::Damage(float value) {
    if (damageControl && damageControl->CanShowMat())
        if (gc::Node* model = ModelTra.Get()) gc::Tweens::PunchScale(model, {0.2f, 0.2f}, 0.1f, 10, 1);
    bool isCrit = false;
    const float final = RollDamage(value, isCrit);
    // A killing hit runs DeathCB inside this call, so ShowNumber comes after the death has begun.
    BaseFightUnit::Damage(final);
    ShowNumber(value, isCrit);
}

gc::Vec3 BaseEnemy::CarPos() {
    GameControl* game = GameControl::Inst.Get();
    Car* car = game ? game->car.Get() : nullptr;
    return car ? car->Pos() : gc::Vec3{-1000, 0, 0};
}

void BaseEnemy::BeginDeath(float effectScale) {
    // Set before anything else, so that Death turns down a second call while the remaining steps
    // run.
    IsDeath = true;
    if (DataContral::Player) DataContral::Player->GetEventNum(PlayerModel::KillKey, true);
    StopAllCoroutines();
    if (gc::Node* fx = Pool_Effect::GetResources("026_zombie_dead", effectScale))
        fx->SetPosition(node()->Position() + gc::Vec3{0, 0.6f, 0});
    GameControl* game = GameControl::Inst.Get();
    if (EnemyHouse* house = game ? game->CurrentHouse.Get() : nullptr) house->RemoveEnemy(this);
}

void BaseEnemy::DeathCB() {
    BeginDeath(1);
    AudioControl::ShowSFX("僵尸死亡" + std::to_string(gc::Random::RangeInclusive(1, 3)), 2);
    if (gc::SpriteRenderer* head = HeadSprite.Get(); head && ToolManager::Probability(kHeadChance))
        if (gc::Node* fly = Pool_OBJ::GetResources("FlyHead", 1.0f)) {
            // The flying head is a pooled node of its own, so it outlasts the Destroy below. It
            // copies the head's current place and picture, which keeps it matching the zombie's
            // skin.
            fly->SetPosition(head->node()->Position());
            if (auto* sprite = fly->GetInChildren<gc::SpriteRenderer>()) sprite->SetSpritePath(head->SpritePath());
            if (auto* body = fly->Get<gc::RigidBody2D>()) {
                body->SetVelocity({2, 10});
                body->SetAngularVelocity(static_cast<float>(gc::Random::RangeInclusive(-600, -360)));
            }
        }
    node()->Destroy();
}

void BaseEnemy::Frost(float frostSpeed, float time) {
    SetFloatAnimator("Speed", frostSpeed);
    Tint(DataContral::Config.FrostColor);
    Speed = frostSpeed;
    iFrost.Start(IFrost(time));
}

gc::Routine BaseEnemy::IFrost(float time) {
    co_await gc::Wait{time};
    // Goes back to fixed values, speed 1 and plain white, and not to whatever was set before the
    // frost.
    Speed = 1;
    SetFloatAnimator("Speed", 1);
    Tint({1, 1, 1, 1});
}

void BaseEnemy::Tint(gc::Color color) {
    for (const auto& r : SpriteRenderers)
        if (auto* s = r.Get()) s->SetColor(color);
}
