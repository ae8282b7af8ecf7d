#include "game/timers/free_unlock_controller.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_keys.h"
#include "game/sdk/game_notifications.h"
#include "game/timers/saved_moment.h"

namespace gb {

namespace {

float MinutesToUnlock() {
  return RemoteParameters::GetParameter("timeToUnlock", 1440.0f, Ranges::kNonNegative);
}

float MinutesToUnlockFirstTime() {
  return RemoteParameters::GetParameter("timeToUnlockFirstTime", 5.0f, Ranges::kNonNegative);
}

}  // namespace

void FreeUnlockController::LoadBonusTime() {
  if (WasMomentEverSaved(SaveKeys::kTimeToFreeUnlockEnd)) {
    // Which of the two countdowns was saved is not known, so the longer one bounds it.
    fullLength_ = TimeSpan::FromMinutes(std::max(MinutesToUnlock(), MinutesToUnlockFirstTime()));
    timeToNextFreeItem_ = LoadMoment(SaveKeys::kTimeToFreeUnlockEnd);
  } else {
    StartCountdown(MinutesToUnlockFirstTime());
  }
  CallEvery("RefreshBonusTimeLeft", 0, 1, [this] { RefreshBonusTimeLeft(); });
  OnTimeLoaded.Raise();
}

TimeSpan FreeUnlockController::TimeToNextFreeItemLeft() const {
  return TimeUntil(timeToNextFreeItem_, fullLength_);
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
  fullLength_ = TimeSpan::FromMinutes(minutes);
  timeToNextFreeItem_ =
      SaveMoment(SaveKeys::kTimeToFreeUnlockEnd, Clock::UtcNow().AddMinutes(minutes));
  onFreeItemReadyNotified_ = false;
  RefreshBonusTimeLeft();
}

void FreeUnlockController::RefreshBonusTimeLeft() {
  if (onFreeItemReadyNotified_) {
    return;
  }
  BringBackDeadline(SaveKeys::kTimeToFreeUnlockEnd, timeToNextFreeItem_, fullLength_);
  if (FreeItemIsAvailable()) {
    onFreeItemReadyNotified_ = true;
    OnFreeItemReady.Raise();
  } else {
    OnTimeChange.Raise(TimeToNextFreeItemLeft());
  }
}

void FreeUnlockController::ScheduleNotification() const {
  constexpr TimeSpan kReminderDelay = TimeSpan::FromMinutes(5);
  const bool forgotten = FreeItemIsAvailable();
  GameNotifications::Schedule({
      .title = Localization::Current().Translate("Notifications/New Item Title"),
      .body = Localization::Current().Translate(forgotten ? "Notifications/New Item Body Forgot"
                                                          : "Notifications/New Item Body Waiting"),
      .delay = forgotten ? kReminderDelay : TimeToNextFreeItemLeft(),
  });
}

}  // namespace gb
