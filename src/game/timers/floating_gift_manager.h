#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// Decides when the floating gift crosses the screen and what its video is worth.
class FloatingGiftManager : public Component, public SceneInstance<FloatingGiftManager> {
 public:
  /// Schedules the first gift, if the unlock tutorial is finished.
  void Init();
  /// Schedules the first gift.
  void ResetOnTutorial();
  /// The flight has ended, or the gift was taken with the video. Schedules the next.
  void OnConsumeGift();
  /// The gift was taken without the video: the next one offers more.
  void OnMissOutGift();

  static int CurrentStage();
  static int GetCurrentGifMultiplier();
  /// What an opened gift pays before its multiplier and the gold upgrade.
  static int GiftGold();

 private:
  void ScheduleGift(int seconds);
  void SpawnFloatingGift();
};

}  // namespace gb
