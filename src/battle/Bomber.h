#pragma once
// The bomber plane (function 601), pooled under the car. Show sends it across the street above
// the car: on its way it drops bombs from "AttackPoint" (OnAttack), and at the end of its flight
// it goes back to the pool (EndAttack). The skill plane drops the big bomb.
//
// Template values: "IsSkill", "FlightTime", "From" and "To" (the flight's local x relative to the
// car), "Height". Drops: the seconds into the flight at which a bomb falls.
#include "battle/IAttack.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <vector>

class Bomber : public gc::Component, public IAttack {
public:
    static constexpr float kDropPush = 20;

    gc::Ref<gc::Node> AttackPoint;
    bool IsSkill = false;
    float Damage = 0;
    int Dropped = 0; // bombs of the current flight
    std::vector<float> Drops{0.7f, 1.0f, 1.3f, 1.6f};
    float FlightTime = 2.6f, From = -14, To = 16, Height = 8.5f;

    void Show(float damage);

    void StartAttack(const std::string&) override {}
    void OnAttack(const std::string& key) override;
    void EndAttack(const std::string& key) override;
    void CustomEvent(const std::string&) override {}

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

private:
    gc::Routine IFly();
};
