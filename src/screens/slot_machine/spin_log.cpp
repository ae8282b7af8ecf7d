/*
 * Formats the slot machine's diagnostic lines with colour tags. The controller calls these
 * functions while its useDebug is on: the start of a spin, then the target of each reel, then the
 * check of where they stopped.
 */
#include "screens/slot_machine/spin_log.h"

#include "base/diagnostics.h"

namespace gb::SpinLog {
namespace {

/// For each reel: off its target, and on it.
constexpr const char* kResults[3][2] = {
    {"<color=yellow>TRACK 0:</color> <color=red>NEGATIVE</color>",
     "<color=yellow>TRACK 0:</color> <color=green>POSITIVE</color>"},
    {"<color=yellow>TRACK 1:</color> <color=red>NEGATIVE</color>",
     "<color=yellow>TRACK 1</color>: <color=green>POSITIVE</color>"},
    {"<color=yellow>TRACK 2:</color> <color=red>NEGATIVE</color>",
     "<color=yellow>TRACK 2:</color> <color=green>POSITIVE</color>"}};

}  // namespace

void AutoHold(bool on) {
  LogInfo("<color=green>Auto Hold {}</color>", on ? "START" : "END");
}

void SpinStart() {
  LogInfo("<color=cyan>----------- SPIN START -----------</color>");
}

// Reels count from 0, and the id is the same value that the controller hands to SpinReel.
void ExpectedResult(int trackId, int spinToSlotId) {
  LogInfo("<color=yellow>REEL {} | EXPECTED RESULT: {} ID</color>", trackId, spinToSlotId);
}

// Each bool picks its column in kResults: false is 0 and reads NEGATIVE, true is 1 and reads
// POSITIVE.
void SpinResultCheck(const std::array<bool, 3>& spinResults) {
  LogInfo("<color=cyan>SPIN RESULTS - </color>{} | {} | {}", kResults[0][spinResults[0]],
          kResults[1][spinResults[1]], kResults[2][spinResults[2]]);
  LogInfo("<color=cyan>----------- SPIN END -----------</color>");
}

}  // namespace gb::SpinLog
