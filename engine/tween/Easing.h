#pragma once
// Easing curves for tweens: each maps the elapsed fraction t in [0, 1] to the
// fraction of the change applied; back and elastic curves overshoot.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float evaluateEase(Ease ease, float t);

}  // namespace engine
