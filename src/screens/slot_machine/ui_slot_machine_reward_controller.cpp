/*
 * Shows a drawn reward as a symbol that springs up with particles and, for most kinds, a line of
 * text that comes and goes by itself. SetReward has to run before HandleReward, because it stores
 * the reward that HandleReward reads to choose text, sound and flying currency. The symbol and the
 * text line move in separate scopes, so one can start again without disturbing the other. The
 * symbol stays up until HideHighlightedReward is called.
 */
#include "screens/slot_machine/ui_slot_machine_reward_controller.h"

#include "base/diagnostics.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/loop/game_manager.h"
#include "game/slots/slot_machine_manager.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"
#include "screens/shop/price.h"
#include "screens/slot_machine/reel_symbols.h"

namespace gb {
namespace {

using Slots::RewardType;

// Used twice: as the wait before the symbol shrinks, and as the time that the text line stands at
// full size.
constexpr float kLingerSeconds = 1;

}  // namespace

UISlotMachineRewardController::UISlotMachineRewardController(Node& tCurrencyAnimationSource)
    : tCurrencyAnimationSource_(tCurrencyAnimationSource),
      rtHighlightedReward_(ui::AddBox(this, "rtHighlightedReward")) {
  ui::AddImage(rtHighlightedReward_, "ground", "circle")
      .Shaded(theme::kViolet.top, theme::kViolet.bottom)
      .Stretch();
  theme::AddRays(rtHighlightedReward_, 480);
  imageHighlightedReward_ =
      &ui::AddImage(rtHighlightedReward_, "imageHighlightedReward", {}).Inset(-6);
  particlesReward_ = &theme::AddParticles(this, "particlesReward", theme::StarBurst(420, 18));

  containerReward_ = &ui::AddImage(this, "containerReward", "rounded")
                          .Tint(theme::kInk)
                          .Size(660, 144)
                          .At(0, -720);
  ui::AddImage(containerReward_, "frame", "rounded_frame")
      .Shaded(theme::kYellow.top, theme::kYellow.bottom)
      .Inset(6);
  textReward_ = &ui::AddLabel(containerReward_, "textReward", theme::kAmountText)
                     .FontSize(88)
                     .SingleLine()
                     .Inset(36, 8);
}

void UISlotMachineRewardController::OnEnable() {
  // The motions are dropped before the scales are set to zero. A sequence that was still running
  // would otherwise write its own scale over them.
  symbolMotion_.Reset();
  textMotion_.Reset();
  rtHighlightedReward_.Scaled(0);
  containerReward_->Scaled(0);
}

void UISlotMachineRewardController::SetReward() {
  currentReward_ = Slots::SlotMachineManager::Instance().GiveReward();
}

// The stored reward is not cleared here, so a second call without SetReward shows the same one
// again. With no reward it logs and returns true, which tells the caller that there is no popup to
// wait for.
bool UISlotMachineRewardController::HandleReward() {
  if (!currentReward_) {
    LogError("CURRENT REWARD IS NULL");
    return true;
  }
  ShowHighlightedReward();
  switch (currentReward_->rewardType) {
    case RewardType::VC:
      ShowRewardText("+" + PriceText(currentReward_->quantity, VirtualCurrencyType::Gold));
      GameAudio::Play(SoundClips::SlotMachineCoins);
      GameManager::PlayGoldAnimation(false, false, &tCurrencyAnimationSource_, true);
      break;
    case RewardType::specialVC:
      ShowRewardText("+" + PriceText(currentReward_->quantity, VirtualCurrencyType::Crystals));
      GameAudio::Play(SoundClips::SlotMachineCoins);
      GameManager::PlayCrystalsAnimation(false, false, &tCurrencyAnimationSource_, true);
      break;
    case RewardType::energy:
      ShowRewardText(ScriptLocalization::Game::AdditionalSpins());
      break;
    case RewardType::upgradeDamage:
    case RewardType::upgradeSpeed:
    case RewardType::upgradeGold:
      ShowRewardText(ScriptLocalization::Game::LevelUp());
      break;
    // Items get no text line, since the popup presents them. The symbol has already been started
    // above the switch.
    case RewardType::itemNormal:
    case RewardType::itemEpic:
      PanelsManager::Instance().ShowPopup(PopupId::UnlockedItem);
      return false;
  }
  return true;
}

void UISlotMachineRewardController::ShowHighlightedReward() {
  imageHighlightedReward_->SetSprite(
      SymbolSpriteName(TranslateRewardTypeToSlotContentType(currentReward_->rewardType)));
  // Drops a shrink that is left from the spin before, which would otherwise pull the new symbol
  // back to zero.
  symbolMotion_.Reset();
  NewSequence(symbolMotion_).Append(ui::ScaleTo(rtHighlightedReward_, 1, 0.3f, Ease::OutBack));
  particlesReward_->Play();
}

void UISlotMachineRewardController::HideHighlightedReward() {
  // During auto-spin the symbol is still on its way in, and goes on with that.
  NewSequence(symbolMotion_)
      .AppendInterval(kLingerSeconds)
      .Append(ui::ScaleTo(rtHighlightedReward_, 0, 0.2f, Ease::InSine));
}

void UISlotMachineRewardController::ShowRewardText(std::string text) {
  textReward_->SetText(std::move(text));
  textMotion_.Reset();
  // The scale is set to zero while the sequence is being built, so a line that was cut off halfway
  // starts from nothing again. It is visible for 0.2 + 1 + 0.2 = 1.4 seconds.
  NewSequence(textMotion_)
      .Append(ui::ScaleTo(containerReward_->Scaled(0), 1, 0.2f, Ease::OutBack))
      .AppendInterval(kLingerSeconds)
      .Append(ui::ScaleTo(containerReward_, 0, 0.2f, Ease::InSine));
}

}  // namespace gb
