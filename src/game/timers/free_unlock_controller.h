#pragma once

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/save/save_keys.h"
#include "game/timers/countdown.h"

namespace gb {

/// The countdown to the next object that can be unlocked for a video instead of gold.
class FreeUnlockController : public Component, public SceneInstance<FreeUnlockController> {
 public:
  static inline Event<> OnTimeLoaded;
  /// Every second, with the time left.
  static inline Event<TimeSpan> OnTimeChange;
  /// Once for each deadline.
  static inline Event<> OnFreeItemReady;

  void LoadBonusTime();

  TimeSpan TimeToNextFreeItemLeft() const;
  bool FreeItemIsAvailable() const;
  static bool AnyItemToUnlock();

  /// Unlocks the next object, if there is one, and starts the countdown again.
  void UnlockFreeItem();
  void ScheduleNotification() const;

 private:
  static TimeSpan SavedLength();
  void StartCountdown(float minutes);
  void RefreshBonusTimeLeft();

  Countdown timeToNextFreeItem_{SaveKeys::kTimeToFreeUnlockEnd};
  bool onFreeItemReadyNotified_ = false;
};

}  // namespace gb
