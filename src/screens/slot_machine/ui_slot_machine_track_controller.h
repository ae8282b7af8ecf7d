#pragma once

#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "game/slots/slot_machine_manager.h"

namespace gb::ReviviZi {

/// One reel: a ring of symbols that turns downwards behind its box.
///
/// All that moves is one number, the index of the slot on the centre line. Every slot's place
/// follows from it, so the reel comes to rest exactly on its target whatever the frame rate.
class UISlotMachineTrackController final : public ui::Widget {
 public:
  struct Settings {
    float spinDelay = 0;
    float spinDuration = 3;
    std::string_view stopSound;
    /// Half of its spins end with a harder jolt.
    bool variesEase = false;
  };

  explicit UISlotMachineTrackController(Settings settings);

  /// Builds the ring anew from at least two symbols, turned to any slot but the first.
  void TryToPopulateTrackReel(const Slots::SlotMachineManager::ReelStrip& trackReelContent,
                              bool showSlotIds);

  /// Two whole turns and on to that slot. Ignored during a spin.
  void SpinReel(int spinToSlotId);
  /// From the order on, so also during the delay.
  bool IsSpinning() const { return move_ && move_->IsRunning(); }
  /// Silences the ticks for the rest of this spin.
  void CutoffCenterTickSfx() { allowAudioCenterTick_ = false; }

  /// The symbol that is drawn nearest to the centre line.
  SlotContentType CenteredSymbol() const;
  /// Whether the target of the last spin stands on the centre line.
  bool CheckResult() const;
  /// How far it has turned since it was built, in slots.
  float Travel() const { return position_ - static_cast<float>(slotDownOffset_); }

  Event<> onSpinStarted;
  /// The reel no longer counts as spinning. Not raised if it is disabled on the way.
  Event<> onSpinCompleted;

 private:
  struct UISlotMachineTrackSlot {
    SlotContentType contentType;
    ui::Box* rtSlot;
    ui::Image* imageSlotContent;
    ui::Image* imageSlotContentSpin;
  };

  void OnDisable() override { KillTweensOf(this); }

  int SlotCount() const { return static_cast<int>(trackSlots_.size()); }
  void SpinStarted();
  void SpinCompleted();
  void TurnTo(float position);
  void TryToPlayCenterTickSound();
  void DeactivateSlotsSpin();
  void SetAlphas(ui::Image* UISlotMachineTrackSlot::*image, float alpha);

  Settings settings_;
  ui::Box& parentSlots_;
  std::vector<UISlotMachineTrackSlot> trackSlots_;
  int slotDownOffset_ = 0;
  int spinTo_ = 0;
  /// Counts on from turn to turn.
  float position_ = 0;
  Handle<Tween> move_;
  bool allowAudioCenterTick_ = false;
  int audioCenterTrickPlayTries_ = 0;
};

}  // namespace gb::ReviviZi
