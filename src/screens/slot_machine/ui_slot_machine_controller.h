#pragma once

#include <array>

#include "base/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "game/slots/slot_machine_manager.h"

namespace gb {

namespace ReviviZi {
class UISlotMachineTrackController;
}

class ChasingLights;
class EnergyDisplay;
class SpinButton;
class UISlotMachineRewardController;

/// The machine itself. A spin is paid for and its reward granted at the press; the reels then turn
/// to symbols that fit, and the reward is shown when the last of them has stopped.
class UISlotMachineController final : public ui::Widget {
 public:
  using SlotContentType = gb::SlotContentType;

  UISlotMachineController();

  /// Until the last reel stops. Showing the reward does not count.
  bool IsSlotMachineSpinning() const;
  /// The popup of an object that was won has gone, so auto-spin may go on.
  void AfterItemUnlock();

  /// A reward has been shown.
  Event<> onRewardFinished;

  /// Numbers the slots of the reels from the next visit on, and logs every spin.
  bool useDebug = false;

 private:
  void BuildConsole();
  ui::Box& BuildReels();

  void OnEnable() override;
  void OnDisable() override { KillTweensOf(this); }
  void PrepareSlots();

  void OnSpinPressed();
  void TryToSpin();
  void Spin();
  void StartReels(const std::vector<int>& results);
  void SpinFinished();
  void HandleRewardFinished();
  void OfferMoreSpins();

  std::array<ReviviZi::UISlotMachineTrackController*, 3> slotMachineTracks_{};
  UISlotMachineRewardController* slotMachineRewardController_;
  EnergyDisplay* energyDisplay_;
  SpinButton* buttonSpin_;
  ChasingLights* lights_;

  /// The same on all reels, and shuffled for every visit.
  Slots::SlotMachineManager::ReelStrip trackReelContent_;
  /// The wait between a spin's payment and the start of its reels.
  Handle<Tween> spinStart_;
  bool pauseAutoSpin_ = false;
};

}  // namespace gb
