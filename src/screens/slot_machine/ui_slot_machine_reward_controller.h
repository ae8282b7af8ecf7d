#pragma once

#include <optional>
#include <string>

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "game/slots/slot_rewards.h"

namespace gb {

class ParticleSystem;

/// Takes a spin's reward when the reels start, and shows it when they have stopped: its symbol in
/// the middle of this box, and a line below it.
class UISlotMachineRewardController final : public ui::Widget {
 public:
  /// Coins and crystals fly from the source to their counters.
  explicit UISlotMachineRewardController(Node& tCurrencyAnimationSource);

  /// Grants the reward that was just drawn.
  void SetReward();
  /// False if it has opened the unlocked-item popup, for which the machine has to wait.
  bool HandleReward();
  /// After a second.
  void HideHighlightedReward();

 private:
  void OnEnable() override;
  void ShowHighlightedReward();
  void ShowRewardText(std::string text);

  Node& tCurrencyAnimationSource_;
  ui::Box& rtHighlightedReward_;
  ui::Image* imageHighlightedReward_;
  ParticleSystem* particlesReward_;
  ui::Image* containerReward_;
  ui::Label* textReward_;
  std::optional<Slots::Reward> currentReward_;
  LifetimeScope symbolMotion_;
  LifetimeScope textMotion_;
};

}  // namespace gb
