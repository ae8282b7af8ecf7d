#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// Keeps the belt running for as long as the player has earned. The time left stays on this
/// device, and runs down only while the game does.
class AutoShreddController : public Component, public SceneInstance<AutoShreddController> {
 public:
  static inline Event<> RefreshButtonState;
  /// The seconds left, and that as a share of the bar.
  static inline Event<int, float> OnTimeChange;

  void Init();
  void OnVideoSuccess();

  static int AutoShredTimeLeft();
  static bool AutoShredIsActive() { return AutoShredTimeLeft() > 0; }
  static int AutoShredTimeForVideo();
  /// The seconds that fill the bar.
  static int AutoShredTimeLimit();
  static float GetProgressBarValue();
  /// A mark on the bar for each video. The last may lie beyond 1.
  static std::vector<float> GetBarIntervals();

 private:
  void StartCountdown();
  void CountTimeLeft();
};

}  // namespace gb
