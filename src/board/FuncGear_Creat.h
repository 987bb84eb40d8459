#pragma once
// A function gear that fires once per full charge: coins, power, bombs, drones, rolling
// objects, bombers, fireballs and the bomb kinds. A charge step above 1 fires several times.
#include "board/FuncGear.h"
#include "platform/Math.h"
#include "platform/Node.h"

class FuncGear_Creat : public FuncGear {
public:
    static constexpr float kBombGravityScale = 2.5f, kPowerFlight = 0.6f;

    void AddProgress(float value) override;
    void OnFinish() override;
    // The horizontal speed with which a bomb dropped from the gear under 2.5 times the world's
    // gravity lands on the ground aiming point 3 units ahead of the car.
    gc::Vec2 GetThrowV() const;

private:
    // The power function: a spark flies from the gear to the fight screen's power bar and fills it.
    void FlyPower() const;
    // Takes the named object ("Other/<name>") from the scene's pool and places it at the gear: its
    // component T, or null when the template lacks it.
    gc::Node* MakeAtGear(const std::string& name) const;
    template <class T>
    T* Make(const std::string& path) const {
        gc::Node* n = MakeAtGear(path);
        return n ? n->Get<T>() : nullptr;
    }
    float FightDamage(float value) const;
};
