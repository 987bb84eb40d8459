/*
 * Turns the robot's head and switches its laser. StartAttack draws a new aim height and shows the
 * laser, OnUpdate eases the head towards its target, and the "Hide" event ends the beam.
 */
#include "battle/FlyEnemy_Robot.h"

#include "battle/SmallLaserControl.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

void FlyEnemy_Robot::Load(const nlohmann::json& fields) {
    FlyEnemy::Load(fields);
    gc::JsonFields::Read(fields, "Laser", laserPath_);
}

void FlyEnemy_Robot::OnCreate() {
    FlyEnemy::OnCreate();
    if (gc::Node* model = ModelTra.Get()) Head = model->Find("Main_Bone/Main_Bone_1");
    if (gc::Node* laser = laserPath_.empty() ? nullptr : node()->Find(laserPath_)) Laser = laser->Get<SmallLaserControl>();
    IAttack = IEnumeratorItem(this);
}

void FlyEnemy_Robot::Init(int index, int skin, const EnemyGroup& group) {
    FlyEnemy::Init(index, skin, group);
    if (auto* laser = Laser.Get()) laser->node()->SetActive(false);
    IAttack.Start([]() -> gc::Routine { co_return; }());
}

void FlyEnemy_Robot::StartAttack(const std::string& key) {
    FlyEnemy::StartAttack(key);
    OffsetH = gc::Random::Range(0.8f, 1.1f);
    if (auto* laser = Laser.Get()) laser->Show();
}

void FlyEnemy_Robot::CustomEvent(const std::string& key) {
    if (key != "Hide") return;
    if (auto* laser = Laser.Get()) laser->Hide();
    IAttack.Stop();
}

void FlyEnemy_Robot::OnUpdate() {
    gc::Node* head = Head.Get();
    if (!IsAttackRange || !head) return;
    // The head looks along its left; at rest straight left, attacking at the car's body.
    float target = 0, blend = kRestBlend;
    if (IsAttacking) {
        const gc::Vec3 car = CarPos() + gc::Vec3{0, OffsetH, 0};
        const gc::Vec3 p = head->Position();
        // Head minus car, not the reverse, because rotation 0 faces left: a car straight to the
        // left gives angle 0.
        target = std::atan2(p.y - car.y, p.x - car.x) * 180 / std::numbers::pi_v<float>;
        blend = kAimBlend;
    }
    const float current = head->Rotation();
    // The remainder wraps the difference into -180 to 180, so the head takes the short way: from
    // 350 to 10 it turns +20, not -340.
    const float delta = std::remainder(target - current, 360.0f);
    // Only a share of the gap closes per frame: 20 degrees off, it moves 2 when aiming and 1 at
    // rest.
    head->SetRotation(current + delta * blend);
}
