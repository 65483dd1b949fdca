/*
 * Maps progress from 0 to 1 onto eased progress. The Out forms are mostly In forms turned round,
 * computed from the rest of the way and subtracted from 1.
 */
#include "engine/scene/Ease.h"

#include <numbers>

namespace Velk {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float PullBack(float t)
{
    constexpr float TenPercentOvershoot = 1.70158f;
    // Negative at first, which is the pull backwards: 0.5 gives about -0.09, and 1 gives 1.
    return t * t * (t + TenPercentOvershoot * (t - 1));
}

// A fall and three bounces under one gravity, each half as long as the one before.
float Bounce(float t)
{
    // The fall takes 1 unit and the bounces 1, 0.5 and 0.25, together 2.75. For t = 0.5, time is
    // 1.375, which is 0.375 into the first bounce: 1 - 0.375 * 0.625 = 0.766.
    float time = t * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float length = 1;
    for (; time > length && length > 0.25f; length /= 2)
        time -= length;
    return 1 - time * (length - time);
}

} // namespace

float ApplyEase(eEase ease, float t)
{
    // The ends are exact by this test; OutExpo, for one, would by itself stop just short of 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float rest = 1 - t;
    switch (ease) {
    case eEase::Linear: return t;
    case eEase::InQuad: return t * t;
    case eEase::OutQuad: return 1 - rest * rest;
    case eEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case eEase::InCubic: return t * t * t;
    case eEase::OutCubic: return 1 - rest * rest * rest;
    case eEase::OutQuart: return 1 - rest * rest * rest * rest;
    case eEase::OutExpo: return 1 - std::exp2(-10 * t);
    case eEase::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case eEase::InBack: return PullBack(t);
    case eEase::OutBack: return 1 - PullBack(rest);
    case eEase::InOutBack: return t < 0.5f ? PullBack(2 * t) / 2 : 1 - PullBack(2 * rest) / 2;
    case eEase::OutBounce: return Bounce(t);
    case eEase::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / 0.3f);
    }
    return t;
}

} // namespace Velk
