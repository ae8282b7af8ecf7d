#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "game/ports/game_ports.h"

namespace gb {

class ParticleSystem;

/// The gift that flies across the game screen. A tap bursts it and opens its popup. Every flight,
/// however it ends, is reported to the game, which then schedules the next.
class UIFloatingGiftController final : public ui::Widget, public FloatingGiftPort {
 public:
  UIFloatingGiftController();

  /// Starts a flight, in place of one that is under way.
  void TweenGift() override;

 private:
  void OnDisable() override { PrepareGift(); }
  /// Puts the gift away.
  void PrepareGift();
  void ShakeGift();
  void OpenGift();
  void GiftOpened();
  void TweenFinished();

  ui::Button& buttonFloatingGift_;
  ParticleSystem* psTrailingSparks_;
  ui::Box* rtContainerFloatingGift_;
  ui::Image* imageFloatingGift_;
  ui::Image* imageFloatingGiftMask_;
  ParticleSystem* psExplosionGlow_;
  ParticleSystem* psOpenSparks_;

  /// Owns the flight and its rattling.
  LifetimeScope flight_;
};

}  // namespace gb
