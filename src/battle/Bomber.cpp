/*
 * Flies a pooled plane along a straight local path and releases bombs at set times. Show resets
 * the count and starts the flight routine, which calls OnAttack for each drop and EndAttack once
 * the flight time is over. EndAttack hands the plane back to the pool.
 */
#include "battle/Bomber.h"

#include "battle/Bullet_Bomber.h"
#include "fx/Pool_OBJ.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"
#include "platform/Tweens.h"

void Bomber::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    gc::JsonFields::Read(fields, "IsSkill", IsSkill);
    gc::JsonFields::Read(fields, "FlightTime", FlightTime);
    gc::JsonFields::Read(fields, "From", From);
    gc::JsonFields::Read(fields, "To", To);
    gc::JsonFields::Read(fields, "Height", Height);
}

void Bomber::Awake() { AttackPoint = node()->Find("AttackPoint"); }

void Bomber::Show(float damage) {
    Damage = damage;
    Dropped = 0;
    StartCoroutine(IFly());
}

gc::Routine Bomber::IFly() {
    const char* key = IsSkill ? "Skill" : "General";
    node()->SetLocalPosition({From, Height, 0});
    gc::Tweens::LocalMoveX(node(), To, FlightTime).SetEase(gc::Ease::Linear);
    float at = 0;
    for (float drop : Drops) {
        // The wait is the gap since the last drop: 0.7, then 0.3 three times, and 1.0 remains of a
        // 2.6 second flight. Drops must therefore ascend and stay within FlightTime.
        co_await gc::Wait{drop - at};
        at = drop;
        OnAttack(key);
    }
    co_await gc::Wait{FlightTime - at};
    EndAttack(key);
}

void Bomber::OnAttack(const std::string& key) {
    if (key != "General" && key != "Skill") return;
    gc::Node* from = AttackPoint ? AttackPoint.Get() : node();
    gc::Node* n = Pool_OBJ::GetResources("Bullet_Bomber", 1.0f);
    auto* bomb = n ? n->Get<Bullet_Bomber>() : nullptr;
    if (!bomb) return;
    n->SetPosition(from->Position());
    n->SetRotation(0);
    // Reset comes before the push, damage and kind, so it cannot overwrite the values of this
    // drop.
    bomb->Reset();
    if (auto* body = bomb->rigidbody.Get()) body->AddForce(gc::Vec2{0, -kDropPush});
    bomb->SetDamage(Damage);
    bomb->SetSkill(IsSkill);
    ++Dropped;
}

void Bomber::EndAttack(const std::string&) { Pool_OBJ::RemoveResources(node()); }
