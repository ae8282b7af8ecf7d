#pragma once

#include "base/date_time.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {
class ParticleSystem;
}

namespace gb::ReviviZi {

class UIProgressBar;
class UITiledImageTweener;

/// The time that the gold bonus has left, beside a ticking clock. It is active only while shown.
class UIBonusProgressBar : public ui::Widget {
 public:
  UIBonusProgressBar();

  void ShowTime();
  void HideTime();
  /// The bar glides there within the second until the next call.
  void SetTimeLeft(TimeSpan time, float progress);

  // Sparks along the bar.
  void PlayParticle();
  void StopParticle();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlayClockTweens();
  void PlayEndSparks();

  ui::Group* group_;
  UIProgressBar* progressBarBonus_;
  UITiledImageTweener* tiledImageTweener_;
  ui::Label* textTimeLeft_;
  ui::Image* imageClockGlow_;
  ui::Image* imageClockHand_;
  ParticleSystem* psClockFloatingSparks_;
  ParticleSystem* psProgressBarEnd_;
  ParticleSystem* psProgressBarFloatingSparks_;
  LifetimeScope whileEnabled_;
  LifetimeScope fade_;
  LifetimeScope clock_;
  bool isProgressStarted_ = false;
};

}  // namespace gb::ReviviZi
