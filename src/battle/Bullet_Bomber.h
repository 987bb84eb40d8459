#pragma once
// A bomber's bomb: it falls through zombies and explodes on the ground, hurting everything
// within 2.5 units on the enemy layers (5 for the big bomb of the skill plane) with a sound, an
// explosion and a shake of the camera. Its nose dips as it falls.
//
// Children: "Model" with the big bomb (child 0) and the general bomb (child 1).
#include "battle/BaseBullet.h"

class Bullet_Bomber : public BaseBullet {
public:
    // The functions whose damage it counts as: the bomber gear, or the power bar's bomber (the
    // power gear fills the bar).
    static constexpr int kFuncID = 601, kSkillFuncID = 202;
    static constexpr float kRadius = 2.5f, kSkillRadius = 5;
    bool IsSkill = false;

    void SetSkill(bool state);
    void Reset() override;
    void OnTriggerEnter2D(gc::Collider2D* other) override;

private:
    void Explode();
};
