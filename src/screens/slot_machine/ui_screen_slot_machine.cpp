/*
 * Puts the slot machine on a screen with a back button and a button to the special shop, and
 * decides when the player may leave. The machine reports finished rewards, upon which the screen
 * checks anew whether the shop's button deserves its mark; the progression manager can also set
 * that mark by event. Once the screen has come in, the main camera is switched off, and it comes
 * back on before the screen goes out. The end of an unlock popup is passed on to the machine,
 * which may then resume auto-spin.
 */
#include "screens/slot_machine/ui_screen_slot_machine.h"

#include "engine/input/safe_area.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/progression/progression_manager.h"
#include "interface/currency/ui_virtual_currency.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/screen_fade.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_button_notification.h"
#include "interface/widgets/ui_pop_in.h"
#include "screens/slot_machine/ui_slot_machine_controller.h"

namespace gb {
namespace {

using ReviviZi::UIPopIn;

/// The screen fades, and the special shop's button slides in from the left.
class UITweensSlotMachine final : public ScreenFade {
 public:
  // The pop-in is attached to the button here and kept by reference, so the button has to exist
  // before this component is added.
  UITweensSlotMachine(theme::Backdrop backdrop, theme::Button& buttonSpecialShop)
      : ScreenFade(backdrop),
        buttonSpecialShop_(
            buttonSpecialShop.With<UIPopIn>(UIPopIn::Slide{.hidden = -108, .shown = 108})) {}

 private:
  void PrepareScreen(bool ignoreAnimations) override {
    ScreenFade::PrepareScreen(ignoreAnimations);
    buttonSpecialShop_.Set(ignoreAnimations);
  }

  void TweenIn(Sequence& sequence) override {
    ScreenFade::TweenIn(sequence);
    // Joined rather than appended, so the button slides while the screen fades.
    sequence.Join(buttonSpecialShop_.TweenIn());
  }

  void TweenOut(Sequence& sequence) override {
    ScreenFade::TweenOut(sequence);
    sequence.Join(buttonSpecialShop_.TweenOut());
  }

  UIPopIn& buttonSpecialShop_;
};

}  // namespace

UIScreenSlotMachine::UIScreenSlotMachine()
    : UIScreen(ScreenId::SlotMachine), canvasGroupScreen_(GetNode().Add<ui::Group>()) {
  const theme::Backdrop backdrop = theme::AddBackdrop(this, theme::kNight);

  auto& rtSlotMachine = ui::AddBox(this, "rtSlotMachine");
  slotMachineController_ = &rtSlotMachine.With<UISlotMachineController>();
  // The machine is scaled down further where the safe area leaves a strip at the bottom of the
  // window.
  rtSlotMachine.Dock(ui::kBottom, 0, 212).Scaled(SafeArea().min.y > 0 ? 0.87f : 0.93f);
  // A reward may have changed what the player can afford in the special shop.
  slotMachineController_->onRewardFinished.Subscribe(
      this, &UIScreenSlotMachine::CheckForSpecialShopButtonNotification);

  theme::AddBackButton(this).OnClick(this, [this] { GoBack(false); });
  buttonSpecialShop_ =
      &theme::AddTileButton(this, "buttonSpecialShop", "special_shop", theme::kViolet, 168)
           .At(ui::kTopLeft, 0, -300)
           .OnClick(this, [this] { GoToSpecialShop(); });
  buttonSpecialShop_->Notification();
  GetNode().Add<UITweensSlotMachine>(backdrop, *buttonSpecialShop_);
}

void UIScreenSlotMachine::AnimateIn(bool ignoreAnimations) {
  UIScreen::AnimateIn(ignoreAnimations);
  GameAudio::Instance().PlayMusic(SoundClips::casinoMusic);
}

void UIScreenSlotMachine::AnimateInFinished() {
  UIScreen::AnimateInFinished();
  Settle();
}

void UIScreenSlotMachine::AnimateOut(bool ignoreAnimations) {
  // The scene behind has to be drawn again before the fade begins to reveal it.
  CamerasController::Instance().SetMainCameraEnabled(true);
  buttonSpecialShop_->Notification().Deactivate();
  UIScreen::AnimateOut(ignoreAnimations);
}

// Serves both the button and the back key. While a panel moves or the reels turn, the request is
// dropped, not kept for later.
void UIScreenSlotMachine::GoBack(bool ignoreAnimations) {
  if (CanLeave()) {
    Panels::vcCurrencyCrystals->TweenOutButtonVc();
    PanelsManager::Instance().ChangeScreen(ScreenId::Game, ignoreAnimations);
  }
}

void UIScreenSlotMachine::SetCovered(bool covered) {
  // Changes the alpha alone; the screen stays enabled, so its subscriptions and the machine's
  // state remain.
  canvasGroupScreen_.SetAlpha(covered ? 0 : 1);
}

void UIScreenSlotMachine::Settle() {
  CamerasController::Instance().SetMainCameraEnabled(false);
  CheckForSpecialShopButtonNotification();
}

void UIScreenSlotMachine::OnUnlockPopupGone() {
  slotMachineController_->AfterItemUnlock();
}

void UIScreenSlotMachine::OnEnable() {
  ProgressionManager::Instance().onCanBuySpecialShopItem.Subscribe(subscription_,
                                                                   [this] { MarkSpecialShop(); });
}

bool UIScreenSlotMachine::CanLeave() const {
  // The wait before an auto-spin's reels start counts as spinning too, so the screen cannot be
  // left between the payment and the result.
  return !PanelsManager::Instance().IsTweening() &&
         !slotMachineController_->IsSlotMachineSpinning();
}

void UIScreenSlotMachine::GoToSpecialShop() {
  if (CanLeave()) {
    // The shop opens in front of this screen, whereas GoBack changes to another one.
    PanelsManager::Instance().ShowScreenOnFront(ScreenId::SpecialShop);
  }
}

void UIScreenSlotMachine::CheckForSpecialShopButtonNotification() {
  ProgressionManager& progression = ProgressionManager::Instance();
  // The result is read directly on the next line, so the check need not announce it through its
  // action.
  progression.CheckIfCanAffordSpecialShopItems(/*invokeAction=*/false);
  if (progression.CanBuySpecialShopItem()) {
    MarkSpecialShop();
  } else {
    buttonSpecialShop_->Notification().Deactivate();
  }
}

void UIScreenSlotMachine::MarkSpecialShop() {
  buttonSpecialShop_->Notification().Activate(true, true, true, true, /*withoutAlpha=*/false);
}

}  // namespace gb
