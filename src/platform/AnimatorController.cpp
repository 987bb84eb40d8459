/*
 * Reads a controller document into parameters, states and transitions that refer to each other by
 * index. The order of reading matters: parameters come first, then states, then the default state
 * and the transitions, because each later part looks its names up in the lists before it. A last
 * step gives each state its own ordered list of transitions, which Animator::Advance walks. The
 * first bad field ends the reading with a message, and out then holds whatever was read before it.
 */
#include "platform/AnimatorController.h"

#include "platform/AnimationClip.h"
#include "platform/AssetCache.h"

#include <map>

namespace gc {
namespace {

using nlohmann::json;

template <class E>
bool EnumFromName(const json& j, const std::map<std::string, E>& names, E& out) {
    if (!j.is_string()) return false;
    auto it = names.find(j.get<std::string>());
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// A missing key is no error and leaves out as it was, normally at the field's default. Booleans
// count as 1 or 0, so a Bool parameter can have the default true.
bool ReadNumber(const json& obj, const char* key, float& out, const std::string& where, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number() && !it->is_boolean()) {
        error = where + "." + key + ": not a number";
        return false;
    }
    out = it->is_boolean() ? (it->get<bool>() ? 1.0f : 0.0f) : it->get<float>();
    return true;
}

} // namespace

// With duplicate names the first one is found; -1 means there is none.
int AnimatorController::ParameterIndex(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::Parse(const json& doc, AnimatorController& out, std::string& error) {
    static const std::map<std::string, ParamType> types = {
        {"Int", ParamType::Int}, {"Float", ParamType::Float}, {"Bool", ParamType::Bool}, {"Trigger", ParamType::Trigger}};
    static const std::map<std::string, Mode> modes = {{"If", Mode::If},           {"IfNot", Mode::IfNot},
                                                      {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                      {"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual}};
    if (!doc.is_object()) {
        error = "a controller is an object";
        return false;
    }
    const json params = doc.value("parameters", json::array());
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        const json& p = params[i];
        Parameter param;
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
            !EnumFromName(p["type"], types, param.type)) {
            error = where + ": needs a name and a type (Int, Float, Bool or Trigger)";
            return false;
        }
        param.name = p["name"].get<std::string>();
        if (!ReadNumber(p, "default", param.defaultValue, where, error)) return false;
        out.parameters.push_back(param);
    }
    const json states = doc.value("states", json::array());
    // Animator enters defaultState without checking it, so a controller with no states could not
    // run.
    if (!states.is_array() || states.empty()) {
        error = "states: a controller needs at least one state";
        return false;
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string where = "states[" + std::to_string(i) + "]";
        const json& s = states[i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = where + ": needs a name";
            return false;
        }
        State state;
        state.name = s["name"].get<std::string>();
        if (s.contains("clip")) {
            if (!s["clip"].is_string()) {
                error = where + ".clip: not a text";
                return false;
            }
            // Clips are loaded together with the controller, so one clip that cannot be loaded
            // fails the whole document. Leaving the clip out is allowed; Animator then counts the
            // state as one second long.
            state.clip = AnimationClip::Get(s["clip"].get<std::string>());
            if (!state.clip) {
                error = where + ".clip: cannot load \"" + s["clip"].get<std::string>() + "\"";
                return false;
            }
        }
        if (!ReadNumber(s, "speed", state.speed, where, error)) return false;
        if (s.contains("speedParameter")) {
            // A value that is not a text is treated like an unknown name.
            const int p = s["speedParameter"].is_string() ? out.ParameterIndex(s["speedParameter"].get<std::string>()) : -1;
            if (p < 0) {
                error = where + ".speedParameter: names no parameter";
                return false;
            }
            state.speedParameter = p;
        }
        // Kept as raw JSON: the controller is shared, and Animator::SetController makes a separate
        // set of behaviours from this list for each animator.
        state.behaviours = s.value("behaviours", json::array());
        if (!state.behaviours.is_array()) {
            error = where + ".behaviours: expected a list";
            return false;
        }
        out.states.push_back(std::move(state));
    }
    if (doc.contains("defaultState")) {
        out.defaultState = doc["defaultState"].is_string() ? out.StateIndex(doc["defaultState"].get<std::string>()) : -1;
        if (out.defaultState < 0) {
            error = "defaultState: names no state";
            return false;
        }
    }
    const json transitions = doc.value("transitions", json::array());
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::string where = "transitions[" + std::to_string(i) + "]";
        const json& t = transitions[i];
        Transition tr;
        const std::string from = t.is_object() && t.value("from", json()).is_string() ? t["from"].get<std::string>() : "";
        const std::string to = t.is_object() && t.value("to", json()).is_string() ? t["to"].get<std::string>() : "";
        // -1 stands both for Any and for a name that was not found, so the check below looks at
        // the text as well. A state that is itself called Any cannot be named as a source.
        tr.from = from == "Any" ? -1 : out.StateIndex(from);
        tr.to = out.StateIndex(to);
        if ((from != "Any" && tr.from < 0) || tr.to < 0) {
            error = where + ": from and to must name states (from may be \"Any\")";
            return false;
        }
        // Anything but a boolean counts as false here, without an error.
        if (t.contains("hasExitTime")) tr.hasExitTime = t["hasExitTime"].is_boolean() && t["hasExitTime"].get<bool>();
        if (!ReadNumber(t, "exitTime", tr.exitTime, where, error)) return false;
        const json conditions = t.value("conditions", json::array());
        for (std::size_t k = 0; k < conditions.size(); ++k) {
            const json& c = conditions[k];
            Condition cond;
            cond.parameter = c.is_object() && c.value("parameter", json()).is_string()
                                 ? out.ParameterIndex(c["parameter"].get<std::string>())
                                 : -1;
            if (cond.parameter < 0 || !c.contains("mode") || !EnumFromName(c["mode"], modes, cond.mode)) {
                error = where + ".conditions[" + std::to_string(k) + "]: needs a known parameter and a mode";
                return false;
            }
            if (!ReadNumber(c, "threshold", cond.threshold, where, error)) return false;
            tr.conditions.push_back(cond);
        }
        out.transitions.push_back(std::move(tr));
    }
    // Pass 0 adds the transitions from Any and pass 1 the state's own, both in document order.
    // With states A, B and C and transitions 0 (A to B), 1 (Any to C) and 2 (A to C), A gets [1,
    // 0, 2], B gets [1] and C gets an empty list.
    for (int s = 0; s < static_cast<int>(out.states.size()); ++s)
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < static_cast<int>(out.transitions.size()); ++i) {
                const Transition& t = out.transitions[i];
                const bool fromAny = t.from < 0;
                // A transition from Any is left out of its own target's list; otherwise that state
                // would be entered afresh on each update while the conditions held. A state's own
                // transition to itself is kept.
                if ((pass == 0) == fromAny && (fromAny ? t.to != s : t.from == s)) out.states[s].leaving.push_back(i);
            }
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorController::Get(const std::string& path) {
    return AssetCache<AnimatorController>::Get("animator controller", "animators", path);
}

} // namespace gc
