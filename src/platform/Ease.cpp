/*
 * Computes easing curves and looks them up by name. EaseCurve picks a formula for each curve; many
 * are derived from one another, since an out curve is its in curve turned around, 1 - in(1 - t),
 * and InOut joins two halves of an in curve. No state is kept, so calls may come in any order.
 */
#include "platform/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace gc {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    // Since d * d equals n, the first parabola reaches exactly 1 at t = 1 / d. The later pieces
    // dip to 0.75, 0.9375 and 0.984375 and meet at 1, so the curve has no jumps.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The ends are returned exactly: at t = 1 the formula below would give about 1.0005, leaving a
    // finished tween slightly off its target.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Builds an in-out curve from an in curve: the first half speeds up, the second slows down.
template <class In>
float InOut(float t, In in) {
    // Both halves meet at 0.5. With a square curve, t = 0.75 gives 1 - in(0.5) / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float EaseCurve(Ease ease, float t) {
    auto inPow = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
    // Runs below zero until x passes kBack / (kBack + 1), about 0.63; at x = 0.5 it is about
    // -0.088. It still ends at 1 whatever kBack is.
    auto inBack = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
    auto inElastic = [](float x) { return 1 - OutElastic(1 - x); };
    auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
    auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return InOut(t, inPow(2));
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return InOut(t, inPow(3));
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return InOut(t, inPow(4));
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(1 - t);
    case Ease::InOutBack: return InOut(t, inBack);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(t, inElastic);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, inBounce);
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // A new curve needs an entry here, a higher array size and a case in EaseCurve.
    static constexpr std::array<std::pair<std::string_view, Ease>, 22> kNames{{
        {"Linear", Ease::Linear},       {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}, {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    }};
    // The match is exact, case included: "outBack" finds nothing.
    for (auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

} // namespace gc
