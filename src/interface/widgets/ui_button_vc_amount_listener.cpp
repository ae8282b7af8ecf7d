/*
 * Compares the player's gold or crystals with a price and colours the button's gradient to match.
 * A change of the balance while enabled, a new price and enabling itself lead to `RefreshButton`,
 * which picks the colours and leaves the change to `Recolor`.
 */
#include "interface/widgets/ui_button_vc_amount_listener.h"

#include "engine/ui/ui.h"
#include "game/progression/progression_manager.h"

namespace gb::ReviviZi {
namespace {

constexpr Color kDisabled1 = Color::Hex(0xACACAC);
constexpr Color kDisabled2 = Color::Hex(0x686868);
constexpr float kBlendSeconds = 0.2f;

}  // namespace

void UIButtonVcAmountListener::SetupVcNeeded(int vcNeeded) {
  // Only the first call may read the colours: by a later one the button may be grey, and that grey
  // would be kept as the affordable look.
  if (!vcNeeded_) {
    colorOriginal1_ = gradientButtonBg_.color1;
    colorOriginal2_ = gradientButtonBg_.color2;
  }
  vcNeeded_ = vcNeeded;
  RefreshButton();
}

void UIButtonVcAmountListener::RefreshButton() {
  if (!vcNeeded_) {
    return;
  }
  const ProgressionManager& progression = ProgressionManager::Instance();
  const bool isGold = virtualCurrencyType_ == VirtualCurrencyType::Gold;
  // A balance equal to the price is enough: 50 gold for a price of 50 keeps the original colours.
  if ((isGold ? progression.Gold() : progression.Crystals()) < *vcNeeded_) {
    Recolor(kDisabled1, kDisabled2);
  } else {
    Recolor(colorOriginal1_, colorOriginal2_);
  }
}

void UIButtonVcAmountListener::OnEnable() {
  ProgressionManager& progression = ProgressionManager::Instance();
  Event<>& changed = virtualCurrencyType_ == VirtualCurrencyType::Gold
                         ? progression.onGoldAmountChange
                         : progression.onCrystalAmountChange;
  changed.Subscribe(subscription_, [this] { RefreshButton(); });
  RefreshButton();
}

void UIButtonVcAmountListener::Recolor(Color first, Color second) {
  // Killed before the comparison, so that a blend stopped halfway counts as different and goes on
  // from there to the new colours.
  KillTweensOf(this);
  if (!GetNode().IsActiveInHierarchy()) {
    gradientButtonBg_.SetColors(first, second);
  } else if (gradientButtonBg_.color1 != first || gradientButtonBg_.color2 != second) {
    NewSequence(this)
        .Join(TweenTo(ui::Color1Of(gradientButtonBg_), first, kBlendSeconds))
        .Join(TweenTo(ui::Color2Of(gradientButtonBg_), second, kBlendSeconds))
        .SetEase(Ease::InOutSine);
  }
}

}  // namespace gb::ReviviZi
