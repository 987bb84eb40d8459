#pragma once
// Plays an animator controller on its node: named parameters, states with clips and
// behaviours, and transitions on the parameters. It advances once per frame after the
// per-frame hooks (engine Tweens stage), by game time unless unscaledTime is set. Each time
// its node becomes active it starts again in the default state.
//
// Template fields: controller (resource path under animators/), speed, unscaledTime.
#include "platform/AnimatorController.h"
#include "platform/Component.h"
#include "platform/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

class AnimationClip;

struct AnimatorStateInfo {
    const std::string* name = nullptr;
    // Seconds played × speed ÷ clip length: the integer part counts finished loops.
    float normalizedTime = 0;
    float length = 1;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return name && *name == n; }
};

class Animator : public Component {
public:
    ~Animator() override;

    std::string controller;
    float speed = 1;
    bool unscaledTime = false;

    // Uses this controller from now on (replacing the one named by the field).
    void SetController(std::shared_ptr<const AnimatorController> ctrl);
    bool HasController() const { return ctrl_ != nullptr; }

    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // Jumps to the named state at a normalised time.
    void Play(const std::string& state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo() const;
    // The first behaviour of type T on the current state.
    template <class T>
    T* GetBehaviour() const;

    // Advances by dt seconds (the animators' stage calls it every frame).
    void Advance(float dt);
    // Every frame: all active animators, in the order they became active.
    static void AdvanceAll();

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct StateRuntime {
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Binding {
        Ref<Node> node;
        Ref<Component> sprite; // the SpriteKeyable for sprite tracks
        std::size_t lastStep = static_cast<std::size_t>(-1);
        std::size_t segment = 0; // the number track's curve segment sampled last
    };
    float& Param(const std::string& name, AnimatorController::ParamType type, bool& ok);
    float ParamValue(const std::string& name) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void Enter(int state, float normalizedTime);
    void Bind();
    void Sample();
    float Length() const;

    std::shared_ptr<const AnimatorController> ctrl_;
    std::vector<StateRuntime> states_;
    std::vector<float> params_;
    std::vector<Binding> bindings_;
    int current_ = -1;
    float time_ = 0;
};

template <class T>
T* Animator::GetBehaviour() const {
    if (current_ < 0) return nullptr;
    for (auto& b : states_[current_].behaviours)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

} // namespace gc
