/*
 * Runs a shared, constant controller on one node, keeping the changing part (parameter values,
 * current state, time, behaviours) in the animator. Enabled animators sit in one list that a
 * single engine hook walks through AdvanceAll. Advance moves the time, takes at most one ready
 * transition, and otherwise samples the clip and updates the behaviours. Every change of state
 * goes through Enter, which exits the old state, binds the new clip's tracks to nodes, samples
 * them and then tells the new behaviours. States, parameters and bindings are matched to the
 * controller and clip by index.
 */
#include "platform/Animator.h"

#include "platform/AnimationClip.h"
#include "platform/Engine.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Snapshot.h"
#include "platform/SpriteKeyable.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace gc {
namespace {

using PT = AnimatorController::ParamType;

std::vector<Ref<Animator>>& ActiveAnimators() {
    static std::vector<Ref<Animator>> list;
    return list;
}

// Problems that would repeat every frame are written once.
void WarnOnce(const std::string& line) {
    static std::set<std::string> said;
    if (said.insert(line).second) Log::Warning(line);
}

} // namespace

Animator::~Animator() = default;

void Animator::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "controller", controller);
    JsonFields::Read(fields, "speed", speed);
    JsonFields::Read(fields, "unscaledTime", unscaledTime);
}

// A controller already given through SetController wins over the one named by the field.
void Animator::Awake() {
    if (!ctrl_ && !controller.empty()) SetController(AnimatorController::Get(controller));
}

// Behaviours are created here for each animator, since the controller itself is shared. A null
// controller leaves the animator idle, as Advance then returns at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> ctrl) {
    ctrl_ = std::move(ctrl);
    states_.clear();
    params_.clear();
    // The old behaviours are gone, so Enter must find no state to exit; they get no OnStateExit.
    current_ = -1;
    if (!ctrl_) return;
    // Parameters may be set before the animator first runs (while it is disabled).
    for (const auto& p : ctrl_->parameters) params_.push_back(p.defaultValue);
    for (const auto& state : ctrl_->states) {
        StateRuntime rt;
        for (const auto& desc : state.behaviours) {
            const std::string type = desc.is_object() && desc.contains("type") && desc["type"].is_string()
                                         ? desc["type"].get<std::string>()
                                         : std::string();
            auto b = StateMachineBehaviour::Create(type);
            if (!b) {
                Log::Error("animator state \"" + state.name + "\": unknown behaviour type \"" + type + "\"");
                continue;
            }
            b->Load(desc);
            rt.behaviours.push_back(std::move(b));
        }
        // Added even when no behaviour could be made, so that states_ keeps one entry for each
        // controller state.
        states_.push_back(std::move(rt));
    }
    // If OnEnable has already run, the new controller must be started here; otherwise the coming
    // OnEnable starts it.
    if (lifecycle().enabledCalled) OnEnable();
}

void Animator::OnEnable() {
    // The static lets the first animator enabled add the hook once for all of them; a second hook
    // would advance each one twice a frame.
    static const bool hooked = [] {
        Engine::Inst().AddStageHook(Engine::Stage::Tweens, [] { AdvanceAll(); });
        return true;
    }();
    (void)hooked;
    auto& list = ActiveAnimators();
    if (std::find(list.begin(), list.end(), Ref<Animator>(this)) == list.end()) list.emplace_back(this);
    if (!ctrl_) return;
    // A fresh start: default parameters, default state.
    params_.clear();
    for (const auto& p : ctrl_->parameters) params_.push_back(p.defaultValue);
    // Entering from -1 runs no OnStateExit for the state that was current when the animator was
    // disabled.
    current_ = -1;
    Enter(ctrl_->defaultState, 0);
}

void Animator::OnDisable() { std::erase(ActiveAnimators(), Ref<Animator>(this)); }

void Animator::AdvanceAll() {
    static Snapshot<Ref<Animator>> walk; // animators may come and go meanwhile
    walk.Walk(ActiveAnimators(), [](const Ref<Animator>& ref) {
        // The walk can reach an animator that an earlier one has just disabled or destroyed; both
        // are passed over.
        if (Animator* a = ref.Get(); a && a->IsActiveAndEnabled())
            a->Advance(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
    std::erase_if(ActiveAnimators(), [](const Ref<Animator>& r) { return !r; });
}

// Each parameter type is stored as a float, so one lookup serves all the setters. The type must
// match exactly: SetFloat on an Int parameter warns and changes nothing. On failure the result
// refers to a shared dummy, so callers must test ok before writing.
float& Animator::Param(const std::string& name, PT type, bool& ok) {
    static float none = 0;
    ok = false;
    if (!ctrl_) return none;
    const int i = ctrl_->ParameterIndex(name);
    if (i < 0 || ctrl_->parameters[i].type != type) {
        WarnOnce("animator on \"" + node()->Name() + "\": no parameter \"" + name + "\" of that type");
        return none;
    }
    ok = true;
    return params_[i];
}

// Unlike Param this checks no type and gives no warning: an unknown name reads as 0.
float Animator::ParamValue(const std::string& name) const {
    const int i = ctrl_ ? ctrl_->ParameterIndex(name) : -1;
    return i < 0 || static_cast<std::size_t>(i) >= params_.size() ? 0.0f : params_[i];
}

void Animator::SetInteger(const std::string& name, int v) {
    bool ok;
    float& p = Param(name, PT::Int, ok);
    if (ok) p = static_cast<float>(v);
}
void Animator::SetFloat(const std::string& name, float v) {
    bool ok;
    float& p = Param(name, PT::Float, ok);
    if (ok) p = v;
}
void Animator::SetBool(const std::string& name, bool v) {
    bool ok;
    float& p = Param(name, PT::Bool, ok);
    if (ok) p = v ? 1.0f : 0.0f;
}
// The 1 stays until a transition with this trigger among its conditions is taken, ResetTrigger is
// called or the parameters are reset, so setting it twice before then counts once.
void Animator::SetTrigger(const std::string& name) {
    bool ok;
    float& p = Param(name, PT::Trigger, ok);
    if (ok) p = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    bool ok;
    float& p = Param(name, PT::Trigger, ok);
    if (ok) p = 0;
}
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(std::lround(ParamValue(name))); }
float Animator::GetFloat(const std::string& name) const { return ParamValue(name); }
bool Animator::GetBool(const std::string& name) const { return ParamValue(name) != 0; }

// A state without a clip counts as one second long, which keeps normalised and exit times working.
// Needs a controller and a current state.
float Animator::Length() const {
    const auto& clip = ctrl_->states[current_].clip;
    return clip ? clip->length : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!ctrl_ || current_ < 0) return info;
    const auto& st = ctrl_->states[current_];
    info.name = &st.name;
    info.length = Length();
    info.normalizedTime = time_ / info.length;
    info.speed = st.speed * speed * (st.speedParameter >= 0 ? params_[st.speedParameter] : 1.0f);
    info.loop = st.clip && st.clip->loop;
    return info;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const int i = ctrl_ ? ctrl_->StateIndex(state) : -1;
    if (i < 0) {
        WarnOnce("animator on \"" + (node() ? node()->Name() : std::string("?")) + "\": no state \"" + state + "\"");
        return;
    }
    Enter(i, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) {
    if (current_ >= 0) {
        const AnimatorStateInfo old = GetCurrentStateInfo();
        const int leaving = current_;
        for (auto& b : states_[leaving].behaviours) b->OnStateExit(*this, old);
    }
    current_ = state;
    // Length is that of the new state, so current_ must be set first: 0.5 in a two-second clip
    // starts at 1 second.
    time_ = normalizedTime * Length();
    Bind();
    // Shows the new pose at once, before OnStateEnter runs and without waiting for the next
    // Advance.
    Sample();
    const AnimatorStateInfo info = GetCurrentStateInfo();
    for (auto& b : states_[state].behaviours) b->OnStateEnter(*this, info);
}

// An empty list holds, so such a transition waits only for its exit time, if it has one. Greater
// and Less are strict: a value equal to the threshold passes neither.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const float v = params_[c.parameter];
        bool holds = false;
        switch (c.mode) {
        case AnimatorController::Mode::If: holds = v != 0; break;
        case AnimatorController::Mode::IfNot: holds = v == 0; break;
        case AnimatorController::Mode::Greater: holds = v > c.threshold; break;
        case AnimatorController::Mode::Less: holds = v < c.threshold; break;
        case AnimatorController::Mode::Equals: holds = v == c.threshold; break;
        case AnimatorController::Mode::NotEqual: holds = v != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!ctrl_ || current_ < 0) return;
    const AnimatorStateInfo before = GetCurrentStateInfo();
    time_ += dt * before.speed;
    const float nt = time_ / before.length;
    // Transitions from any state come first, then those of the current state; one per update.
    for (const int i : ctrl_->states[current_].leaving) {
        // The first ready transition in the list wins. nt is not wrapped, so when a looping clip
        // plays forward past an exitTime of 0.9, the test stays true in later loops.
        const auto& t = ctrl_->transitions[i];
        if ((t.hasExitTime && nt < t.exitTime) || !ConditionsHold(t)) continue;
        for (const auto& c : t.conditions)
            if (ctrl_->parameters[c.parameter].type == PT::Trigger) params_[c.parameter] = 0; // used up
        // The new state starts at 0, without any time left over from this step. The loop must end
        // here, as it walks the old state's list.
        Enter(t.to, 0);
        return;
    }
    Sample();
    const int state = current_;
    const AnimatorStateInfo info = GetCurrentStateInfo();
    auto& behaviours = states_[state].behaviours;
    // Stops once a behaviour has moved the animator to another state, since the remaining ones
    // belong to the state it left.
    for (std::size_t i = 0; i < behaviours.size() && current_ == state; ++i) behaviours[i]->OnStateUpdate(*this, info);
}

// Nodes are looked up once per state entry, not on each sample, so a child added later is found
// only at the next entry. Fresh bindings also reset lastStep and segment.
void Animator::Bind() {
    bindings_.clear();
    const auto& clip = ctrl_->states[current_].clip;
    if (!clip) return;
    for (const auto& track : clip->tracks) {
        Binding b;
        Node* n = track.path.empty() ? node() : node()->Find(track.path);
        if (!n) {
            WarnOnce("animator on \"" + node()->Name() + "\": the clip keys \"" + track.path + "\", which is not there");
        } else if (track.property == AnimationClip::Property::Sprite) {
            for (std::size_t i = 0; i < n->ComponentCount() && !b.sprite; ++i)
                if (dynamic_cast<SpriteKeyable*>(n->ComponentAt(i))) b.sprite = n->ComponentAt(i);
        }
        // Added even when the node was not found, because Sample pairs bindings with tracks by
        // index.
        b.node = n;
        bindings_.push_back(b);
    }
}

void Animator::Sample() {
    const auto& clip = ctrl_->states[current_].clip;
    if (!clip) return;
    float t = time_;
    // Only the local t is wrapped; time_ keeps counting loops. With length 1, 2.5 becomes 0.5, and
    // -0.25 from playing backwards becomes 0.75. Without loop the end pose holds.
    if (clip->loop) {
        t = std::fmod(t, clip->length);
        if (t < 0) t += clip->length;
    } else {
        t = std::clamp(t, 0.0f, clip->length);
    }
    using P = AnimationClip::Property;
    for (std::size_t i = 0; i < clip->tracks.size() && i < bindings_.size(); ++i) {
        const auto& track = clip->tracks[i];
        Binding& b = bindings_[i];
        Node* n = b.node.Get();
        if (!n) continue;
        switch (track.property) {
        case P::PositionX: {
            Vec3 p = n->LocalPosition();
            p.x = track.curve.Evaluate(t, b.segment);
            n->SetLocalPosition(p);
            break;
        }
        case P::PositionY: {
            Vec3 p = n->LocalPosition();
            p.y = track.curve.Evaluate(t, b.segment);
            n->SetLocalPosition(p);
            break;
        }
        case P::Rotation: n->SetLocalRotation(track.curve.Evaluate(t, b.segment)); break;
        case P::ScaleX: n->SetLocalScale({track.curve.Evaluate(t, b.segment), n->LocalScale().y}); break;
        case P::ScaleY: n->SetLocalScale({n->LocalScale().x, track.curve.Evaluate(t, b.segment)}); break;
        case P::Active: {
            const bool on = track.flags[AnimationClip::StepAt(track.flags, t)].second;
            if (n->ActiveSelf() != on) n->SetActive(on);
            break;
        }
        case P::Sprite: {
            const std::size_t step = AnimationClip::StepAt(track.sprites, t);
            // lastStep starts as the largest size_t, so the first sample after Bind gets past this
            // test. Later the picture is set only on a new step, so one set by other code can stay
            // until then.
            if (step == b.lastStep) break;
            if (auto* s = dynamic_cast<SpriteKeyable*>(b.sprite.Get())) s->SetSpritePath(track.sprites[step].second);
            b.lastStep = step;
            break;
        }
        }
    }
}

} // namespace gc
