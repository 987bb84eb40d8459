#pragma once
// A fight unit that moves and animates: the animator of its child "Model", and per-frame and
// physics-step work through the game clock's hooks from Init until it is destroyed.
#include "battle/BaseFightUnit.h"

#include <string>

namespace gc {
class Animator;
}

class BaseCharacter : public BaseFightUnit {
public:
    gc::Ref<gc::Animator> animator;

    // Subscribes OnUpdate and OnFixedUpdate to the clock.
    virtual void Init();
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    void OnDestroy() override;

    void SetAnimator(int state);
    void SetIntAnimator(const std::string& name, int value);
    void SetFloatAnimator(const std::string& name, float value);
    void SetTriggerAnimator(const std::string& name);
    void SetBoolAnimator(const std::string& name, bool value);

protected:
    void OnCreate() override;
};
