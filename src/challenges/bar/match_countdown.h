#pragma once

#include "base/callback.h"
#include "engine/ui/ui.h"

namespace gb {

class ParticleSystem;

/// The 3, 2, 1 before a match, in the middle of the screen.
class MatchCountdown : public ui::Widget {
 public:
  MatchCountdown();

  /// `onGo` runs when the count is over. It shows itself only meanwhile, and a moment longer.
  void StartCountdown(Action onGo);

 private:
  void ShowNumber(const char* number);

  ParticleSystem* psCountdownBurst_;
  ui::Group* containerCircle_;
  ui::Gradient* gradientCountdownCircle_;
  ui::Label* textCountdown_;
};

}  // namespace gb
