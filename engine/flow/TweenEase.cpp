/*
 * Maps linear progress t to eased progress, with every curve going from 0 at t = 0 to 1 at t = 1;
 * the back and elastic curves leave that range on the way.
 */
#include "engine/flow/TweenEase.h"

#include <cmath>

#include "engine/core/Math.h"

namespace roomie {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // the classic back curve: about 10% past the end
constexpr float kElasticPeriod = 0.3f;      // of the whole tween, per swing

float outElastic(float t) {
    if (t <= 0) return 0;
    // The formula alone would end near 1.0005, so the end is fixed at exactly 1.
    if (t >= 1) return 1;
    // A quarter swing makes the sine -1 at t = 0, where the curve then starts from 0.
    constexpr float shift = kElasticPeriod / 4;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * (2 * math::kPi) / kElasticPeriod) + 1;
}

}  // namespace

float TweenEase::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Two mirrored halves: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            // At t = 0.5, u is -0.5 and the result is about 1.088, already past the end.
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::OutElastic:
            return outElastic(t);
    }
    return t;
}

}  // namespace roomie
