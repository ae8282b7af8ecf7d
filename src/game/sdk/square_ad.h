#pragma once

#include "engine/scene/system.h"
#include "game/sdk/ad_placements.h"

namespace gb {

/// The cross-promotion square behind `DUDERUzurido`: which of the screens' requests show it, and
/// for how long. Its counts outlive a scene.
class SquareAd final : public System {
 public:
  static SquareAd& Current();
  static PloxaVariant CurrentVariant();

  void ShowPloxa(bool unlockShow, PloxaVariant variant, bool withoutCount);
  void HidePloxa(bool lockShow, PloxaVariant variant);

 private:
  void Update() override;

  /// Whether the request is for the variant in force; if so, it ends the running timers.
  static bool TakeRequest(PloxaVariant variant);
  static bool IsAllowed(PloxaVariant variant);
  void ResetNextTimeShowPloxaTime();
  bool IsItsTurn();
  void HidePloxaAndShowAfterTime();

  int showExecutionCount_ = 0;
  int nextTimeShowAvailable_ = 0;
  bool waitForPloxaToShow_ = false;
  bool lockPloxaShow_ = false;
};

}  // namespace gb
