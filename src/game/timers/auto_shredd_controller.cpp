/*
 * Keeps a balance of auto-shred seconds in the device preferences, with no copy in memory, and
 * spends one each second while the game's auto-shred is switched on. Init resumes what an earlier
 * run left, a watched video adds to it, and both enter the same countdown. The tick that empties
 * the balance stops the countdown, switches auto-shred off and raises only the button event.
 */
#include "game/timers/auto_shredd_controller.h"

#include "base/number.h"
#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "platform/device/device.h"

namespace gb {
namespace {

constexpr std::string_view kCountdown = "CountTimeLeft";
/// More marks than this would merge into one band on the bar.
constexpr std::size_t kMaxMarks = 1000;

void AddTimeLeft(int seconds) {
  platform::Prefs().SetInt(DeviceKeys::kAutoShredTimeLeft,
                           SaturatingAdd(AutoShreddController::AutoShredTimeLeft(), seconds));
}

// A limit of 0 gives an empty bar instead of a division by zero. The share is not capped: 300
// seconds of 240 give 1.25.
float ShareOfBar(int seconds) {
  const int limit = AutoShreddController::AutoShredTimeLimit();
  return limit > 0 ? static_cast<float>(seconds) / static_cast<float>(limit) : 0;
}

}  // namespace

void AutoShreddController::Init() {
  if (AutoShredIsActive()) {
    StartCountdown();
    OnTimeChange.Raise(AutoShredTimeLeft(), GetProgressBarValue());
  }
  RefreshButtonState.Raise();
}

void AutoShreddController::OnVideoSuccess() {
  AddTimeLeft(AutoShredTimeForVideo());
  // The video has been watched: what it earned is kept whatever ends the game next.
  SaveDataManager::Save();
  StartCountdown();
  RefreshButtonState.Raise();
  OnTimeChange.Raise(AutoShredTimeLeft(), GetProgressBarValue());
}

void AutoShreddController::StartCountdown() {
  GameManager::Instance().ToggleAutoShred(true);
  // A video may be watched while the countdown runs, and two ticks side by side would spend the
  // time twice as fast.
  CancelCalls(kCountdown);
  CallEvery(kCountdown, 1, 1, [this] { CountTimeLeft(); });
}

void AutoShreddController::CountTimeLeft() {
  AddTimeLeft(-1);
  if (AutoShredIsActive()) {
    OnTimeChange.Raise(AutoShredTimeLeft(), GetProgressBarValue());
    return;
  }
  CancelCalls(kCountdown);
  GameManager::Instance().ToggleAutoShred(false);
  RefreshButtonState.Raise();
}

int AutoShreddController::AutoShredTimeLeft() {
  return platform::Prefs().GetInt(DeviceKeys::kAutoShredTimeLeft);
}

int AutoShreddController::AutoShredTimeForVideo() {
  return RemoteParameters::GetParameter("autoShredTimeForVideo", 60, Ranges::kNonNegative);
}

int AutoShreddController::AutoShredTimeLimit() {
  return RemoteParameters::GetParameter("autoShredTimeLimit", 240, Ranges::kNonNegative);
}

float AutoShreddController::GetProgressBarValue() {
  return ShareOfBar(AutoShredTimeLeft());
}

std::vector<float> AutoShreddController::GetBarIntervals() {
  constexpr float kNearlyFull = 0.99f;
  const float step = ShareOfBar(AutoShredTimeForVideo());
  std::vector<float> marks;
  // With 60 of 240 seconds the marks are 0.25, 0.5, 0.75 and 1. Stopping at 0.99 keeps a rounded
  // sum just short of 1 from adding one mark too many, and a step of 0 gives no marks.
  for (float mark = 0; step > 0 && mark < kNearlyFull && marks.size() < kMaxMarks;) {
    mark += step;
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace gb
