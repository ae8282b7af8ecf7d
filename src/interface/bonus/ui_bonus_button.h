#pragma once

#include "base/event.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {
class ParticleSystem;
}

namespace gb::ReviviZi {

class UIPopIn;

/// The badge on the gold counter that shows the multiplier while a bonus is offered or runs.
class UIBonusButton : public ui::Widget {
 public:
  static constexpr const char* kBumpId = "BumpBonusButton";

  UIBonusButton();

  void TweenInButton();
  void TweenOutButton();
  /// Rattles every few seconds until it leaves.
  void BumpUpButton();
  void PlayParticle();
  void StopParticle();

  Event<>& Clicked() const;

 private:
  void OnDisable() override;
  void SetBenus();

  UIPopIn* popIn_;
  ui::Image* bonusTweens_;
  ui::Label* textBonus_;
  ParticleSystem* psFloatingSparks_;
  ParticleSystem* psShiningSparks_;
};

}  // namespace gb::ReviviZi
