/*
 * Runs a bullet's flight as a countdown that a contact can cut short. OnEnable arms it, Update
 * spends it, and a trigger contact cancels it and hands the other collider to Trigger; both
 * endings go through BackToPool. Reset has to come before each new flight, as it turns the
 * collider back on and clears IsDestroy.
 */
#include "battle/BaseBullet.h"

#include "battle/BaseFightUnit.h"
#include "fx/Pool_OBJ.h"
#include "platform/Collider2D.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"
#include "platform/Time.h"

void BaseBullet::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    gc::JsonFields::Read(fields, "SleepTime", SleepTime);
    gc::JsonFields::Read(fields, "IsPenetrate", IsPenetrate);
}

void BaseBullet::Awake() {
    Collider = node()->Get<gc::Collider2D>();
    rigidbody = node()->Get<gc::RigidBody2D>();
}

void BaseBullet::OnEnable() {
    lifeLeft_ = SleepTime;
    living_ = true;
    firstFrame_ = true;
}

void BaseBullet::Update() {
    if (!living_) return;
    // The first Update spends no time: with SleepTime 2 and frames of 0.5 seconds, the bullet goes
    // back on the fifth Update.
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    lifeLeft_ -= gc::Time::deltaTime();
    if (lifeLeft_ > 0) return;
    living_ = false;
    BackToPool();
}

void BaseBullet::Reset() {
    if (auto* c = Collider.Get()) c->SetEnabled(true);
    if (auto* body = rigidbody.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    IsDestroy = false;
}

void BaseBullet::OnTriggerEnter2D(gc::Collider2D* other) {
    if (auto* c = Collider.Get()) c->SetEnabled(false);
    StopLife();
    // Lets one contact per flight through, even if several are reported together.
    if (IsDestroy) return;
    IsDestroy = true;
    Trigger(other);
}

void BaseBullet::Trigger(gc::Collider2D* other) {
    if (other)
        if (auto* unit = other->node()->GetInParent<BaseFightUnit>()) unit->Damage(m_Damage);
    BackToPool();
}

void BaseBullet::BackToPool() { Pool_OBJ::RemoveResources(node()); }
