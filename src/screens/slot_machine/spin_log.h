#pragma once

#include <array>

// What the slot machine writes to the log while its diagnostics are on.
namespace gb::SpinLog {

void AutoHold(bool on);
void SpinStart();
void ExpectedResult(int trackId, int spinToSlotId);
/// Whether each reel has stopped on its target.
void SpinResultCheck(const std::array<bool, 3>& spinResults);

}  // namespace gb::SpinLog
