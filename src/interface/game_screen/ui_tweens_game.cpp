/*
 * Moves the game screen's bars and buttons in and out through the UIPopIn on their nodes. Parts
 * pairs those pop-ins with whether their feature is on now, and PrepareScreen, TweenIn and
 * TweenOut walk that list. The next item's value fades separately, and the slot machine button can
 * also arrive alone during play.
 */
#include "interface/game_screen/ui_tweens_game.h"

#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/tutorial/tutorial_manager.h"
#include "interface/bonus/ui_bonus_progress_bar.h"
#include "interface/game_screen/ui_free_item_shortcut.h"
#include "interface/game_screen/value_tag.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_pop_in.h"

namespace gb {
namespace {

using ReviviZi::UIPopIn;

UIPopIn* PopInOf(const Component* part) {
  return part->GetNode().Get<UIPopIn>();
}

}  // namespace

bool UITweensGame::IsLevelUpEnabled() {
  return RemoteParameters::GetParameter("LevelUpEnabled", true);
}

// An active slot machine pushes the challenges button down by 213.2 units, from -355.9 to -569.1.
void UITweensGame::SetButtonsPosition() {
  const bool isBelowSlotMachine = GameManager::Instance().IsActiveSlotMachine();
  layout_.buttonChallenges->GetBox().SetAnchoredY(isBelowSlotMachine ? -569.1f : -355.9f);
}

void UITweensGame::ShowNextElementValue() {
  FadeNextElementValue(ValueTag::kShownAlpha, 0.15f);
}

void UITweensGame::HideNextElementValue() {
  FadeNextElementValue(0, 0.075f);
}

void UITweensGame::TweenInButtonSlotMachine() {
  // While this is set, the manager queues popups and starts no screen change; the callback below
  // has to set Screen again.
  PanelsManager::Instance().SetCurrentViewType(ViewType::Tweening);
  NewSequence(this).Join(PopInOf(layout_.buttonSlotMachine)->TweenIn()).OnComplete([this] {
    TutorialManager::Instance().ActiveElementsByStep(
        TutorialManager::TutorialType::SlotMachine,
        static_cast<int>(TutorialManager::SlotMachine::EnterToSlots));
    PanelsManager::Instance().SetCurrentViewType(ViewType::Screen);
    SetButtonsPosition();
    Panels::freeItemShortcut->SetButtonPosition(true);
  });
}

void UITweensGame::PrepareScreen(bool ignoreAnimations) {
  const bool isBelowLevelBar = IsLevelUpEnabled();
  PopInOf(layout_.progressBarShredding)->slide->shown = isBelowLevelBar ? -120 : -102;
  layout_.progressBarBonus->GetBox().SetAnchoredY(isBelowLevelBar ? -217 : -200);
  SetButtonsPosition();
  for (const Part& part : Parts()) {
    // A part whose feature is off starts hidden even when animations are skipped.
    part.popIn->Set(ignoreAnimations && part.isOffered);
  }
  layout_.textNextItemValue->SetAlpha(ignoreAnimations ? 1 : 0);
}

void UITweensGame::TweenIn(Sequence& sequence) {
  for (const Part& part : Parts()) {
    if (part.isOffered) {
      sequence.Join(part.popIn->TweenIn());
    }
  }
}

void UITweensGame::TweenOut(Sequence& sequence) {
  HideNextElementValue();
  for (const Part& part : Parts()) {
    // Takes in the parts that are not offered too, so one whose feature went off since TweenIn
    // still leaves.
    sequence.Join(part.popIn->TweenOut());
  }
}

// Built anew at each call, because a feature can come on during play, as the slot machine does.
std::vector<UITweensGame::Part> UITweensGame::Parts() const {
  const GameManager& game = GameManager::Instance();
  return {{PopInOf(layout_.buttonSettings), true},
          {PopInOf(layout_.progressBarLevel), IsLevelUpEnabled()},
          {PopInOf(layout_.progressBarShredding), true},
          {PopInOf(layout_.buttonShop), true},
          {PopInOf(layout_.buttonKeys), GameManager::IsMiniGameKeysAvailable()},
          {PopInOf(layout_.buttonSlotMachine), game.IsActiveSlotMachine()},
          {PopInOf(layout_.buttonChallenges), game.IsActiveChallenges()}};
}

void UITweensGame::FadeNextElementValue(float alpha, float seconds) {
  // Ends a fade that is still running, so that a show and a hide do not both write the alpha.
  KillTweensOf(layout_.textNextItemValue);
  ui::FadeTo(*layout_.textNextItemValue, alpha, seconds, Ease::InSine);
}

}  // namespace gb
