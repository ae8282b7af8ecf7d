/*
 * Runs the game screen: it wires the buttons, keeps the level, key and shredding displays current,
 * and leads to the other screens and popups. `AnimateIn` fills in the values and wakes the
 * machine; `AnimateInFinished` then brings up ads, the drag hint, tutorials and gifts. The two
 * steps of leaving take down what must not stay and hand shredding over to the simulation. In
 * between, progression events update the displays. The `GoTo` methods do nothing while the
 * navigation is still moving.
 */
#include "interface/game_screen/ui_screen_game.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "game/loop/game_manager.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/bonus/bonus_button_controller.h"
#include "interface/bonus/ui_bonus_progress_bar.h"
#include "interface/currency/ui_currency_animation_controller.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/game_screen/drag_hint.h"
#include "interface/game_screen/ui_button_auto_shred.h"
#include "interface/game_screen/ui_free_item_shortcut.h"
#include "interface/game_screen/ui_tweens_game.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/overlays/ui_overlay_loading.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_tutorial_element.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using ReviviZi::UITutorialElement;
using TutorialType = TutorialManager::TutorialType;
using UnlockStep = TutorialManager::UnlockItem;
using SlotStep = TutorialManager::SlotMachine;

constexpr std::string_view kResetQuitStatus = "ResetQuitStatus";
constexpr float kQuitSeconds = 2;
constexpr float kNoInternetSeconds = 5;
constexpr int kLastSessionWithDragHint = 1;

PanelsManager& Navigation() {
  return PanelsManager::Instance();
}

bool IsBonusRunning() {
  return BonusButtonController::Instance().CurrentButtonState() ==
         BonusButtonController::ButtonState::Active;
}

// Gives the same action to the button and to its tutorial element, so both lead to the same place.
// The hand's offset depends on the anchor: the shop button on the left edge gets x 10, the slot
// machine on the right gets -50.
template <class Step>
void WireTutorialButton(theme::Button& button, TutorialType type, Step step, const Action& action) {
  // Towards the middle of the screen, so that the hand is not cut off.
  const float x = button.GetBox().AnchorMin().x == 0 ? 10 : -50;
  button.OnClick(button, action)
      .With<UITutorialElement>()
      .SetTypeAndStep(type, static_cast<int>(step), action)
      .posIndicator = {x, -36};
}

}  // namespace

// `tweensController_` is built from the finished layout, so `layout_` must be declared before it
// in the class; the order of this list does not decide.
UIScreenGame::UIScreenGame()
    : UIScreen(ScreenId::Game),
      layout_(GameScreenLayout::Build(GetNode())),
      tweensController_(GetNode().Add<UITweensGame>(layout_)) {
  GamePorts::gameScreen.Connect(this);
  WireButtons();
}

void UIScreenGame::AnimateIn(bool ignoreAnimations) {
  const ProgressionManager& progression = ProgressionManager::Instance();
  // Starts the bar from zero, so that it fills up on every entry: with a progress of 0.6 it climbs
  // from 0 to 0.6 in 0.2 seconds.
  layout_.progressBarLevel->Show(UITweensGame::IsLevelUpEnabled()).SetCurrentValue(0);
  SetLevelProgress(progression.GetLevelProgress());
  SetCurrentLevel(progression.Level());
  GameManager& game = GameManager::Instance();
  game.SetSimulateAutoShred(false);
  RefreshKeys();
  UIScreen::AnimateIn(ignoreAnimations);
  if (IsBonusRunning()) {
    ProgressBarBonus().ShowTime();
  }
  Panels::freeItemShortcut->SetButtonPosition(true);
  game.ShowNextElementValue();
  game.SetShreddingAudio(true);
}

void UIScreenGame::AnimateInFinished() {
  if (Navigation().NextScreen() == ScreenId::Game) {
    UIScreen::AnimateInFinished();
  } else {
    // Back from a match, under its summary: the navigation is busy with that popup.
    Analytics::OnScreenView(ScreenId::Game);
  }
  ProgressionManager::Instance().CheckIfCanAffordShopItems(false);
  // `AnimateOut` clears the mark, so it is set again on arrival and does not wait for the next
  // `onCanBuyShopItem`.
  if (ProgressionManager::Instance().CanBuyShopItem()) {
    MarkShopButton();
  }
  DUDERUzurido::ShowPloxa(false, PloxaVariant::Menu);
  DUDERUzurido::ShowBanner();
  OfferTutorialDrag();
  SetTutorial();
  // Comes last because with enough keys it leaves for the gifts screen at once.
  CheckGiftsAvailability();
}

void UIScreenGame::AnimateOut(bool ignoreAnimations) {
  layout_.buttonShop->Notification().Deactivate();
  if (IsBonusRunning()) {
    ProgressBarBonus().HideTime();
  }
  UIScreen::AnimateOut(ignoreAnimations);
  layout_.buttonAutoShred->TweenOutButton();
  DUDERUzurido::HidePloxa(false, PloxaVariant::Menu);
}

void UIScreenGame::AnimateOutFinished() {
  UIScreen::AnimateOutFinished();
  GameManager& game = GameManager::Instance();
  // Leaving in another mode keeps the sound and the simulation as they are. `AnimateIn` sets both
  // back in any mode.
  if (game.CurrentGameMode() == GameMode::Standard) {
    game.SetShreddingAudio(false);
    game.SetSimulateAutoShred(true);
  }
}

void UIScreenGame::GoToSettings() {
  if (!Navigation().IsTweening()) {
    Navigation().ChangeScreen(ScreenId::Settings);
    Panels::vcCurrencyGold->TweenOutButtonVcGold();
  }
}

void UIScreenGame::GoToShop() {
  // Tested before the tutorial is touched; otherwise a press dropped during a transition would
  // move the tutorial on without opening the shop.
  if (Navigation().IsTweening()) {
    return;
  }
  TutorialManager& tutorial = TutorialManager::Instance();
  // Only a press that the tutorial is waiting for advances it; an ordinary visit leaves its step
  // alone.
  if (tutorial.CurrentUnlockItemStep() == UnlockStep::OpenShop) {
    tutorial.DisableLastElements(true);
    tutorial.SetStepUnlockItem(UnlockStep::UnlockItem, false);
  }
  Navigation().ChangeScreen(ScreenId::Shop);
}

// A main prize still owed is the player's first, so that the board never offers it again.
void UIScreenGame::GoToGifts() {
  // The order of the tests matters: `UnlockGiftsPrize` is not called during a transition, and when
  // it returns true the gifts screen stays closed.
  if (!Navigation().IsTweening() && !OwedRewardsOffer::UnlockGiftsPrize()) {
    Navigation().ChangeScreen(ScreenId::Gifts);
  }
}

void UIScreenGame::GoToSlotMachine() {
  if (Navigation().IsTweening()) {
    return;
  }
  TutorialManager& tutorial = TutorialManager::Instance();
  if (tutorial.CurrentSlotMachineStep() == SlotStep::EnterToSlots) {
    tutorial.DisableLastElements(true);
    tutorial.SetStepSlotMachine(SlotStep::Finished, true);
  }
  // The crystal counter comes in once this screen has finished leaving. The callback captures
  // nothing, so it does not depend on this object.
  Navigation().ChangeScreen(ScreenId::SlotMachine, false, {.onScreenAnimateOutFinished = [] {
                              Panels::vcCurrencyCrystals->TweenInButtonVc();
                            }});
}

void UIScreenGame::GoToChallenges() {
  if (Navigation().IsTweening()) {
    return;
  }
  // Without a connection the popup is not opened. The overlay covers the screen for five seconds
  // and the player stays here.
  if (!platform::Device::Current().IsReachable()) {
    Panels::overlayLoading->Enable(true);
    CallAfter("HideNoInternet", kNoInternetSeconds, [] { Panels::overlayLoading->Disable(); });
    return;
  }
  Panels::challengesEntry->ChooseViewMode();
  Navigation().ShowPopup(PopupId::Challenges);
}

void UIScreenGame::TryToQuit() {
  // The pending call is the memory of the first press. A second press after 1.5 seconds quits;
  // after 2.5 seconds it counts as a first one again and repeats the message.
  if (HasCall(kResetQuitStatus)) {
    Analytics::OnQuit();
    World::Current().RequestQuit();
    return;
  }
  Analytics::OnTryQuit();
  Panels::notificationController->ShowNotificationMsg(ScriptLocalization::Toasts::QuitMsg(),
                                                      kQuitSeconds);
  // Does nothing when it runs; it only has to be pending for as long as the message is shown.
  CallAfter(kResetQuitStatus, kQuitSeconds, [] {});
}

void UIScreenGame::SetShreddingProgress(float value) {
  // `shreddingProgress_` holds the target and not what the bar shows during the tween. Setting 0.4
  // twice therefore starts one tween, and the second call does not restart it.
  if (std::exchange(shreddingProgress_, value) != value) {
    TweenTo(layout_.progressBarShredding->Value(), value, 0.1f)
        .SetEase(Ease::InSine)
        .SetId("shreddingProgress");
  }
}

void UIScreenGame::SetNextItemValue(const std::string& nextItemValue) {
  layout_.textNextItemValue->SetText(nextItemValue + std::string(ProjectConstants::fontSpriteCoin));
  tweensController_.ShowNextElementValue();
}

void UIScreenGame::HideNextElementValue() {
  tweensController_.HideNextElementValue();
}

void UIScreenGame::DisableTutorialDrag() {
  layout_.dragHint->DisableTutorialDrag();
}

void UIScreenGame::TweenInButtonSlotMachine() {
  tweensController_.TweenInButtonSlotMachine();
}

void UIScreenGame::OnEnable() {
  // Changes made while the screen is disabled are not seen here; `AnimateIn` reads the level, its
  // progress and the keys afresh.
  ProgressionManager& progression = ProgressionManager::Instance();
  progression.onCanBuyShopItem.Subscribe(whileEnabled_, [this] { MarkShopButton(); });
  progression.onKeysAmountChange.Subscribe(whileEnabled_, [this] { RefreshKeysAndCheckGifts(); });
  ProgressionManager::OnLevelProgressChange.Subscribe(
      whileEnabled_, [this](float value) { SetLevelProgress(value); });
  ProgressionManager::OnLevelChange.Subscribe(whileEnabled_,
                                              [this](int level) { SetCurrentLevel(level); });
}

void UIScreenGame::WireButtons() {
  layout_.buttonSettings->OnClick(this, [this] { GoToSettings(); });
  layout_.buttonKeys->OnClick(this, [this] { GoToGifts(); });
  layout_.buttonChallenges->OnClick(this, [this] { GoToChallenges(); });
  WireTutorialButton(*layout_.buttonShop, TutorialType::UnlockItem, UnlockStep::OpenShop,
                     [this] { GoToShop(); });
  WireTutorialButton(*layout_.buttonSlotMachine, TutorialType::SlotMachine, SlotStep::EnterToSlots,
                     [this] { GoToSlotMachine(); });
}

void UIScreenGame::SetLevelProgress(float value) {
  TweenTo(layout_.progressBarLevel->Value(), value, 0.2f)
      .SetEase(Ease::InSine)
      .SetId("levelProgress");
}

void UIScreenGame::SetCurrentLevel(int level) {
  // Levels count from 0, so level 0 is shown as 1. The sum is made in 64 bits, so the largest
  // `int` does not overflow.
  layout_.textParamsCurrentLevel->SetParameter("LEVEL", std::to_string(std::int64_t{level} + 1));
}

void UIScreenGame::RefreshKeys() {
  layout_.buttonKeys->Show(GameManager::IsMiniGameKeysAvailable());
  layout_.textKeys->SetText(fmt::format("{}/{}", ProgressionManager::Instance().Keys(),
                                        ProgressionManager::keysNeededToOpenGifts));
}

void UIScreenGame::RefreshKeysAndCheckGifts() {
  const auto refresh = [this] {
    RefreshKeys();
    CheckGiftsAvailability();
  };
  // On another screen there is no button in view for the key to fly to, so the count changes at
  // once. The gifts check then does nothing, and `AnimateInFinished` repeats it on the way back.
  if (Navigation().CurrentScreen() != ScreenId::Game) {
    refresh();
    return;
  }
  // The count changes when the key arrives, as `refresh` runs at the end of the animation.
  UICurrencyAnimationController::Instance().StartAnimation(
      {.currencyObject = CurrencyObject::Key,
       .useDefaultFromPoint = true,
       .tweenTo = &layout_.buttonKeys->GetNode(),
       .actionOnComplete = refresh});
}

void UIScreenGame::CheckGiftsAvailability() {
  // From the entry into a challenge match to its end, the game screen is current but not free.
  if (ProgressionManager::Instance().Keys() >= ProgressionManager::keysNeededToOpenGifts &&
      Navigation().CurrentScreen() == ScreenId::Game &&
      GameManager::Instance().CurrentGameMode() == GameMode::Standard) {
    GoToGifts();
  }
}

void UIScreenGame::MarkShopButton() {
  layout_.buttonShop->Notification().Activate(true, true, true, true, false);
}

void UIScreenGame::OfferTutorialDrag() {
  using ProjectConstants::ppTutorialItemDrag;
  // The hint is for the first session, and a missing entry reads as 0, which means not shown yet.
  if (GameManager::CurrentSession() <= kLastSessionWithDragHint &&
      platform::Prefs().GetInt(ppTutorialItemDrag, 0) == 0) {
    layout_.dragHint->ActivateTutorialDrag();
    // Stored as the hint starts and not when it ends, so closing the game halfway does not bring
    // it back.
    platform::Prefs().SetInt(ppTutorialItemDrag, 1);
  }
}

void UIScreenGame::SetTutorial() {
  TutorialManager& tutorial = TutorialManager::Instance();
  // One tutorial runs at a time and the shop's comes first. If both are waiting, the slot
  // machine's turn comes on a later arrival, once `GoToShop` has moved the first one on.
  if (tutorial.CurrentUnlockItemStep() == UnlockStep::OpenShop) {
    tutorial.ActiveElementsByStep(TutorialType::UnlockItem, static_cast<int>(UnlockStep::OpenShop));
  } else if (tutorial.CurrentSlotMachineStep() == SlotStep::EnterToSlots) {
    tutorial.ActiveElementsByStep(TutorialType::SlotMachine,
                                  static_cast<int>(SlotStep::EnterToSlots));
  } else {
    // The buttons get their places before the free item, and only when neither tutorial step is
    // waiting.
    tweensController_.SetButtonsPosition();
    Panels::freeItemShortcut->SetButtonPosition(true);
  }
}

}  // namespace gb
