#pragma once

#include <string>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace gb {
class Sequence;
}

namespace gb::ReviviZi {

/// Draws the eye to a button: its highlight pulses between two colours, and a badge throbs.
class UIButtonNotification : public Component {
 public:
  struct Indicator {
    /// Fades and pops in.
    ui::Group* container = nullptr;
    /// Throbs inside it.
    Node* loopTarget = nullptr;
  };

  /// Hides both. The gradient's colours become those of the pulse.
  UIButtonNotification(ui::Gradient& gradientEffect, Indicator indicator);

  /// Ignored while the effect is on or fading out. `withoutAlpha` starts the pulse at full
  /// strength.
  void Activate(bool changeBackground, bool useIndicator, bool tweenBackground, bool tweenIndicator,
                bool withoutAlpha);
  /// Fades the effect out, and turns the highlight grey.
  void Deactivate();

  /// Pulses in the remotely chosen colours of claim buttons instead.
  bool useGradientColorFromRemoteParameter = false;

 private:
  void SetGradientColor();
  void ShowIndicator(bool tween);
  void EffectBackgroundLoop();
  void EffectIndicatorLoop();
  void KillEffect();
  Sequence& NewEffect();

  ui::Gradient& gradientEffect_;
  Indicator indicator_;
  std::string effectId_;
  std::string fadeOutId_;
  Color colorGradientLinear1_;
  Color colorGradientLinear2_;
  bool gradientColorsIsSet_ = false;
  bool isOn_ = false;
};

}  // namespace gb::ReviviZi
