#pragma once

namespace gb {

/// After `Linear`, each curve comes as In, Out and InOut.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  // clang-format on
};

struct EaseShape {
  /// How far a Back ease overshoots, and how widely an Elastic one swings.
  float overshoot = 1.70158f;
  /// One swing of an Elastic ease, as a fraction of the whole.
  float period = 0.3f;
};

/// The progress at time `t`; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t, EaseShape shape = {});

}  // namespace gb
