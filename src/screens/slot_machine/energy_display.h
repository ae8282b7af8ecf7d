#pragma once

#include "base/date_time.h"
#include "game/ports/game_ports.h"
#include "interface/theme/theme.h"

namespace gb {

/// The spins that the player holds: a bar, the countdown to the next refill, and a button that
/// asks for more.
class EnergyDisplay final : public ui::Widget, public SlotMachineScreenPort {
 public:
  EnergyDisplay();

  /// The bar moves only if the energy differs from what it last came to rest on, or with `force`.
  void RefreshEnergy(bool useTween, bool force) override;

  /// The refill button was let go while the energy is below its limit.
  Event<> onRefillAsked;

 private:
  void OnEnable() override;
  void OnDisable() override { subscription_.Reset(); }

  void ShowEnergy(float energy, int limit);
  void SetTimeLeft(TimeSpan time);
  void SetupRefillButton(bool isActive);

  ReviviZi::UIProgressBar& progressBarEnergyLeft_;
  ui::Label& textCurrentEnergy_;
  ui::Label& textRefreshEnergy_;
  ui::Box& containerRefill_;
  theme::Button& buttonRefill_;
  bool isRefillActive_ = false;
  int lastEnergy_ = 0;
  LifetimeScope barMotion_;
  LifetimeScope subscription_;
};

}  // namespace gb
