/*
 * Makes a row of three marks and sets each one full or empty from the machine's sticker list.
 * SetSlots matches places by index and leaves the look to the slot, which scales and fades its
 * fill between 0 and 1.
 */
#include "screens/special_shop/ui_sticker_slots_controller.h"

#include "game/machine/shredder_controller.h"
#include "interface/theme/theme.h"

namespace gb {

class UIStickerSlot final : public ui::Widget {
 public:
  UIStickerSlot() {
    ui::AddImage(this, "ground", "circle").Tint(theme::kInk).Stretch();
    ui::AddImage(this, "imageBorder", "ring").Tint(theme::kPaleBlue).Inset(4);
    imageFill_ = &ui::AddImage(this, "imageFill", "sticker").Inset(-4);
  }

  void Activate(bool useTween) { MoveTo(1, Ease::InSine, useTween); }
  void Deactivate(bool useTween) { MoveTo(0, Ease::OutSine, useTween); }

 private:
  static constexpr float kDuration = 0.15f;

  void OnDisable() override { KillTweensOf(this); }

  void MoveTo(float fullness, Ease fade, bool useTween) {
    // A change has to stop the one still running, or both would write the fill's scale and alpha.
    KillTweensOf(this);
    if (!useTween) {
      imageFill_->Scaled(fullness).SetAlpha(fullness);
      return;
    }
    NewSequence(this)
        .Append(ui::FadeTo(*imageFill_, fullness, kDuration, fade))
        .Join(ui::ScaleTo(imageFill_, fullness, kDuration, Ease::InOutSine));
  }

  ui::Image* imageFill_;
};

UIStickerSlotsController::UIStickerSlotsController() {
  for (const float x : {-84.0f, 0.0f, 84.0f}) {
    stickerSlots_.push_back(
        &ui::AddBox(this, "stickerSlot").Size(60).At(x, 0).With<UIStickerSlot>());
  }
}

void UIStickerSlotsController::SetSlots(bool isInitialSet) {
  const auto& stickers = ShredderController::Instance().Stickers();
  for (size_t i = 0; i < stickerSlots_.size(); ++i) {
    // Needs at least three stickers, one for each slot; Count marks a free place.
    if (stickers[i] == StickerType::Count) {
      stickerSlots_[i]->Deactivate(!isInitialSet);
    } else {
      stickerSlots_[i]->Activate(!isInitialSet);
    }
  }
}

}  // namespace gb
