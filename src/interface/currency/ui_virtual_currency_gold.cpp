/*
 * Turns a tap on the gold counter into gold: the tap is granted first, then the number is
 * animated, the coin sound played and the shop checked again, and a save is scheduled. The two
 * tweens change only the counter's height, between its usual place and one 210 units lower (-318
 * against -108). Tapping works the same at either height.
 */
#include "interface/currency/ui_virtual_currency_gold.h"

#include "engine/ui/ui.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "game/save/save_data_manager.h"
#include "interface/bonus/ui_bonus_button.h"
#include "interface/currency/ui_currency_animation_controller.h"

namespace gb {
namespace {

constexpr float kChallengeY = -318;
constexpr std::string_view kSave = "Save";
/// A burst of taps is saved once, this long after the last.
constexpr float kSaveDelay = 2;

}  // namespace

UIVirtualCurrencyGold::UIVirtualCurrencyGold()
    : UIVirtualCurrency(VirtualCurrencyType::Gold, -200),
      bonusButton_(ui::AddBox(this, "bonusButton")
                       .Size(116)
                       .At(ui::kBottomRight, -38, -36)
                       .With<ReviviZi::UIBonusButton>()) {
  ButtonVc().Clicked.Subscribe(this, &UIVirtualCurrencyGold::ButtonGoldVcOnClick);
}

void UIVirtualCurrencyGold::TweenToChallengePosition() {
  ui::MoveYTo(this, kChallengeY, ProjectConstants::tweenTimeOut, Ease::OutQuart);
}

void UIVirtualCurrencyGold::TweenToEndPosition() {
  ui::MoveYTo(this, kShownY, ProjectConstants::tweenTimeIn, Ease::OutQuart);
}

void UIVirtualCurrencyGold::ButtonGoldVcOnClick() {
  PlayTouchEffect();
  ProgressionManager& progression = ProgressionManager::Instance();
  progression.AddGold(progression.GoldTouchIncrementValue(), true);
  // Amount() already holds the grant at this point, so the start of the count is worked back from
  // it. AddGold has to run before this.
  UICurrencyAnimationController::Instance().AnimateText(
      CurrencyObject::Coin, TextVc(), Amount() - progression.GoldAmountToChangeBy(), Amount());
  GameAudio::Play(SoundClips::coinClick);
  progression.CheckIfCanAffordShopItems(true);
  // Dropping the pending call restarts the wait: taps at 0, 1 and 1.5 seconds give one save, at
  // 3.5.
  CancelCalls(kSave);
  CallAfter(kSave, kSaveDelay, SaveDataManager::Save);
}

}  // namespace gb
