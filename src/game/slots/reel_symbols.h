#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/slots/slot_rewards.h"

/// How the reels show a reward. A list of symbols holds values of `SlotContentType`.
namespace gb::Slots::ReelSymbols {

/// The remote list of symbols, or all of them if that could not show every row that has a chance.
std::vector<int> Available(std::span<const Reward> rows);

/// What the three reels stop at. Beside a smaller pack of currency stand random others of
/// `available`.
std::array<SlotContentType, 3> Showing(const Reward& reward, const std::vector<int>& available);

}  // namespace gb::Slots::ReelSymbols
