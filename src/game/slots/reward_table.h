#pragma once

#include <array>
#include <span>

#include "game/slots/slot_rewards.h"

namespace gb::Slots {

/// The twelve weighted rewards. A row that was just won is less likely for the next few spins.
class RewardTable {
 public:
  static constexpr std::size_t kRows = 12;

  /// From the remote chances, the saved modifiers and the value of the spawn queue.
  static RewardTable Load();

  /// Draws a row and saves the modifiers.
  Reward GetReward();
  std::span<const Reward> Rows() const { return rows_; }

 private:
  void SaveChancesModifiers() const;

  std::array<Reward, kRows> rows_;
};

}  // namespace gb::Slots
