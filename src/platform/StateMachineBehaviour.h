#pragma once
// Behaviour attached to an animator state (from the controller's "behaviours" list, made
// afresh for every animator by registered type name). The animator calls OnStateEnter when
// the state begins, OnStateUpdate on every later update of the state, OnStateExit when it
// leaves it.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gc {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    virtual ~StateMachineBehaviour() = default;

    // Field values from the controller data; unknown fields are ignored.
    virtual void Load(const nlohmann::json& /*fields*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    template <class T>
    static void Register(const std::string& name) {
        Add(name, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    static void Add(const std::string& name, Factory factory);
    // A new behaviour of the registered type, or null.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

} // namespace gc
