/*
 * Counts down to the next free unlock, tells listeners the time left every second, and announces
 * once that the item is ready. The deadline and its length are saved separately, since the length,
 * which bounds the deadline on loading, differs between the first countdown and later ones.
 * LoadBonusTime must run first, as it reads the deadline and starts the tick; unlocking an item
 * then begins the next countdown.
 */
#include "game/timers/free_unlock_controller.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "engine/localization/localization.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/game_notifications.h"

namespace gb {

namespace {

float MinutesToUnlock() {
  return RemoteParameters::GetParameter("timeToUnlock", 1440.0f, Ranges::kNonNegative);
}

float MinutesToUnlockFirstTime() {
  return RemoteParameters::GetParameter("timeToUnlockFirstTime", 5.0f, Ranges::kNonNegative);
}

}  // namespace

// A countdown saved before its length was may be either of the two, so the longer one bounds it,
// as it bounds a saved length.
TimeSpan FreeUnlockController::SavedLength() {
  const TimeSpan longest =
      TimeSpan::FromMinutes(std::max(MinutesToUnlock(), MinutesToUnlockFirstTime()));
  // Zero means that no length was saved. If the remote time drops from 1440 minutes to 60, a saved
  // 86400 seconds is cut to 3600, and loading pulls the deadline in to match.
  if (const int seconds = SaveDataManager::GetInt(SaveKeys::kFreeUnlockLength); seconds > 0) {
    return std::min(TimeSpan::FromSeconds(seconds), longest);
  }
  return longest;
}

void FreeUnlockController::LoadBonusTime() {
  // False only when no deadline was ever saved, so the short first countdown is not given again. A
  // damaged one leaves no deadline, and the item then counts as ready.
  if (!timeToNextFreeItem_.Load(SavedLength())) {
    StartCountdown(MinutesToUnlockFirstTime());
  }
  CallEvery("RefreshBonusTimeLeft", 0, 1, [this] { RefreshBonusTimeLeft(); });
  OnTimeLoaded.Raise();
}

TimeSpan FreeUnlockController::TimeToNextFreeItemLeft() const {
  return timeToNextFreeItem_.Left();
}

bool FreeUnlockController::FreeItemIsAvailable() const {
  return TimeToNextFreeItemLeft() <= TimeSpan{};
}

bool FreeUnlockController::AnyItemToUnlock() {
  const ProgressionManager* progression = ProgressionManager::FindInstance();
  return progression && progression->NextItemToUnlock();
}

void FreeUnlockController::UnlockFreeItem() {
  if (!AnyItemToUnlock()) {
    return;
  }
  StartCountdown(MinutesToUnlock());
  ProgressionManager& progression = ProgressionManager::Instance();
  progression.UnlockElement(progression.NextItemToUnlock()->Id(), true, false);
}

void FreeUnlockController::StartCountdown(float minutes) {
  timeToNextFreeItem_.Start(TimeSpan::FromMinutes(minutes));
  // Rounded up, so that the saved length never cuts the countdown short.
  SaveDataManager::SetInt(
      SaveKeys::kFreeUnlockLength,
      Truncate<int>(std::ceil(timeToNextFreeItem_.FullLength().TotalSeconds())));
  // Cleared before the refresh, which would otherwise return at once and leave the new time
  // unannounced until a later tick.
  onFreeItemReadyNotified_ = false;
  RefreshBonusTimeLeft();
}

void FreeUnlockController::RefreshBonusTimeLeft() {
  if (onFreeItemReadyNotified_) {
    return;
  }
  if (FreeItemIsAvailable()) {
    timeToNextFreeItem_.RunOut();
    // Set before the event, so that a listener that starts the next countdown from within it does
    // not have its cleared flag overwritten, which would silence that countdown.
    onFreeItemReadyNotified_ = true;
    OnFreeItemReady.Raise();
  } else {
    OnTimeChange.Raise(TimeToNextFreeItemLeft());
  }
}

void FreeUnlockController::ScheduleNotification() const {
  constexpr TimeSpan kReminderDelay = TimeSpan::FromMinutes(5);
  // An item already waiting has no time left to use as the delay, so its reminder comes after a
  // fixed five minutes.
  const bool forgotten = FreeItemIsAvailable();
  GameNotifications::Schedule({
      .title = Localization::Current().Translate("Notifications/New Item Title"),
      .body = Localization::Current().Translate(forgotten ? "Notifications/New Item Body Forgot"
                                                          : "Notifications/New Item Body Waiting"),
      .delay = forgotten ? kReminderDelay : TimeToNextFreeItemLeft(),
  });
}

}  // namespace gb
