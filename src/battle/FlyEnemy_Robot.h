#pragma once
// The flying robot: while in range it turns its head (with the beam on it) towards the car when
// attacking and back to rest otherwise; its attack shows its thin laser, the animation event
// "Hide" hides it. The beam does not hurt the car.
//
// Template value: "Laser" (path of the SmallLaserControl's node under the robot). The head is the
// model child "Main_Bone/Main_Bone_1".
#include "battle/FlyEnemy.h"

class SmallLaserControl;

class FlyEnemy_Robot : public FlyEnemy {
public:
    static constexpr float kAimBlend = 0.1f, kRestBlend = 0.05f;

    gc::Ref<SmallLaserControl> Laser;
    gc::Ref<gc::Node> Head;
    float OffsetH = 1;
    IEnumeratorItem IAttack;

    void Init(int index, int skin, const EnemyGroup& group) override;
    void StartAttack(const std::string& key) override;
    void CustomEvent(const std::string& key) override;
    void OnUpdate() override;
    void Load(const nlohmann::json& fields) override;

protected:
    void OnCreate() override;

private:
    std::string laserPath_;
};
