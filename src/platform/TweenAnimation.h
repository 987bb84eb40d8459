#pragma once
// A tween set up in a template: it plays each time its node becomes active and stops when the
// node is deactivated (spinning rays, bobbing icons, pulsing buttons).
//
// Template fields: tween (LocalMove, Move, LocalRotate, Rotate, Scale, PunchPosition,
// PunchScale, ShakePosition, Fade — fade works on the node's first coloured component),
// to (a number or [x, y, z]), duration, delay, ease (an Ease name), loops (-1: endless),
// loopType (Restart, Yoyo, Incremental), relative, unscaledTime, vibrato, autoPlay.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TweenHandle.h"

#include <string>

namespace gc {

class TweenAnimation : public Component {
public:
    std::string tween = "LocalMove";
    Vec3 to;
    float duration = 1, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false, unscaledTime = false, autoPlay = true;
    int vibrato = 10;

    // Starts the tween afresh (a running one is killed first).
    void Play();
    void Kill();
    bool IsPlaying() const { return handle_.IsActive(); }

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenHandle Make();
    TweenHandle handle_;
};

} // namespace gc
