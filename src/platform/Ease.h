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

// The eased value of t (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);
// The curve named in data ("OutBack", "Linear", ...); none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace gc
