/*
 * Plays one tween described by template fields on the component's own node. Load fills the public
 * fields, OnEnable calls Play when autoPlay is set, and Play has Make pick the factory by the name
 * in tween before it puts the shared settings on the handle. The name is checked only in Make, so
 * an unknown kind is logged at each Play and not at loading.
 */
#include "platform/TweenAnimation.h"

#include "platform/Colorable.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Tweens.h"

#include <nlohmann/json.hpp>

namespace gc {

void TweenAnimation::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "tween", tween);
    // A single number fills all three axes, so 1.2 scales x and y alike. Rotations, fades and the
    // shake read only x.
    if (fields.is_object() && fields.contains("to") && fields["to"].is_number()) {
        const float v = fields["to"].get<float>();
        to = {v, v, v};
    } else {
        JsonFields::Read(fields, "to", to);
    }
    JsonFields::Read(fields, "duration", duration);
    JsonFields::Read(fields, "delay", delay);
    std::string easeName, loopName;
    JsonFields::Read(fields, "ease", easeName);
    // An empty or unknown name leaves the ease as it was.
    if (auto e = EaseFromName(easeName)) ease = *e;
    else if (!easeName.empty()) JsonFields::Warn(fields, "ease", "no curve \"" + easeName + "\"; kept OutQuad");
    JsonFields::Read(fields, "loops", loops);
    JsonFields::Read(fields, "loopType", loopName);
    if (loopName == "Restart") loopType = LoopType::Restart;
    else if (loopName == "Yoyo") loopType = LoopType::Yoyo;
    else if (loopName == "Incremental") loopType = LoopType::Incremental;
    else if (!loopName.empty()) JsonFields::Warn(fields, "loopType", "expected Restart, Yoyo or Incremental");
    JsonFields::Read(fields, "relative", relative);
    JsonFields::Read(fields, "unscaledTime", unscaledTime);
    JsonFields::Read(fields, "vibrato", vibrato);
    JsonFields::Read(fields, "autoPlay", autoPlay);
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Play();
}

// The kill does not complete the tween, so the node keeps the value reached, and the next Play
// starts from there.
void TweenAnimation::OnDisable() { Kill(); }

void TweenAnimation::Kill() { handle_.Kill(); }

TweenHandle TweenAnimation::Make() {
    Node* n = node();
    if (tween == "LocalMove") return Tweens::LocalMove(n, to, duration);
    if (tween == "Move") return Tweens::Move(n, to, duration);
    if (tween == "LocalRotate") return Tweens::LocalRotate(n, to.x, duration);
    if (tween == "Rotate") return Tweens::Rotate(n, to.x, duration);
    if (tween == "Scale") return Tweens::Scale(n, to.xy(), duration);
    if (tween == "PunchPosition") return Tweens::PunchPosition(n, to, duration, vibrato);
    if (tween == "PunchScale") return Tweens::PunchScale(n, to.xy(), duration, vibrato);
    if (tween == "ShakePosition") return Tweens::ShakePosition(n, duration, to.x, vibrato);
    if (tween == "Fade") {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i)
            if (dynamic_cast<Colorable*>(n->ComponentAt(i))) return Tweens::Fade(n->ComponentAt(i), to.x, duration);
        Log::Warning("TweenAnimation on \"" + n->Name() + "\": a fade needs a coloured component");
        return {};
    }
    Log::Warning("TweenAnimation on \"" + n->Name() + "\": no tween kind \"" + tween + "\"");
    return {};
}

void TweenAnimation::Play() {
    Kill();
    // Make may return an empty handle, on which the chained settings do nothing. SetEase also
    // replaces the linear ease that the shake factory chose.
    handle_ = Make();
    handle_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(relative).SetUpdate(unscaledTime);
}

} // namespace gc
