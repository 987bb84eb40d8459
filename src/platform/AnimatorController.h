#pragma once
// An animator's state machine as data, read from assets/animators/<path>.json:
//   {"parameters": [{"name": "State", "type": "Int", "default": 0}, {"name": "Hit", "type": "Trigger"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Zombie/Idle"},
//               {"name": "Attack", "clip": "Zombie/Attack", "speed": 1, "speedParameter": "AttackSpeed",
//                "behaviours": [{"type": "BaseStateBehaviour", ...fields}]}],
//    "transitions": [{"from": "Any", "to": "Attack", "conditions": [{"parameter": "State", "mode": "Equals", "threshold": 2}]},
//                    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
// Parameter types: Int, Float, Bool, Trigger. Condition modes: If, IfNot (bools and
// triggers), Greater, Less, Equals, NotEqual (numbers). A transition from "Any" leaves any
// state except its own target.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gc {

class AnimationClip;

class AnimatorController {
public:
    enum class ParamType { Int, Float, Bool, Trigger };
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Float;
        float defaultValue = 0;
    };
    struct Condition {
        int parameter = -1;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1; // -1: any state
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1;
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        int speedParameter = -1;
        nlohmann::json behaviours; // made afresh for every animator
        // The transitions that may leave this state, in the order they are tried: those from
        // any state first, then its own, each in document order (indices into transitions).
        std::vector<int> leaving;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int ParameterIndex(const std::string& name) const;
    int StateIndex(const std::string& name) const;

    // The controller at resource path, cached; null with an error in the log when it is
    // missing or damaged.
    static std::shared_ptr<const AnimatorController> Get(const std::string& path);
    // Reads a controller document; false with a message naming the bad field.
    static bool Parse(const nlohmann::json& doc, AnimatorController& out, std::string& error);
};

} // namespace gc
