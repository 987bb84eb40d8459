#pragma once
// Easing curves: pure functions that remap a tween's progress t ∈ [0, 1]. Every curve starts
// at 0 and ends at 1; back and elastic curves overshoot in between.
#include <optional>
#include <string_view>

namespace gc {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased value of t (t is clamped to [0, 1]) on a curve other than Linear.
float EaseCurve(Ease ease, float t);
// The eased value of t (t is clamped to [0, 1]). Inline so that the linear curve, which most
// of a fight's tweens run every frame, costs only the clamp.
inline float EaseValue(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return ease == Ease::Linear ? t : EaseCurve(ease, t);
}
// The curve named in data ("OutBack", "Linear", ...); none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace gc
