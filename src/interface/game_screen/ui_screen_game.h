#pragma once

#include "game/ports/game_ports.h"
#include "interface/game_screen/game_screen_layout.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

class UITweensGame;

/// The main screen: the bars and buttons around the machine. A challenge match also animates it
/// out and in, outside any screen change.
class UIScreenGame : public UIScreen, public GameScreenPort {
 public:
  UIScreenGame();

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOut(bool ignoreAnimations) override;
  void AnimateOutFinished() override;
  void OnBackKey() override { TryToQuit(); }

  // Each does nothing while the navigation is busy.
  void GoToSettings();
  void GoToShop();
  void GoToGifts();
  void GoToSlotMachine();
  void GoToChallenges();

  /// Quits at the second call within two seconds.
  void TryToQuit();

  void SetShreddingProgress(float value) override;
  void SetNextItemValue(const std::string& nextItemValue) override;
  void HideNextElementValue() override;
  void DisableTutorialDrag() override;
  void TweenInButtonSlotMachine() override;

  ReviviZi::UIBonusProgressBar& ProgressBarBonus() const { return *layout_.progressBarBonus; }

 private:
  void OnEnable() override;
  void OnDisable() override { whileEnabled_.Reset(); }
  void WireButtons();
  void SetLevelProgress(float value);
  void SetCurrentLevel(int level);
  void RefreshKeys();
  void RefreshKeysAndCheckGifts();
  void CheckGiftsAvailability();
  void MarkShopButton();
  void OfferTutorialDrag();
  void SetTutorial();

  GameScreenLayout layout_;
  UITweensGame& tweensController_;
  LifetimeScope whileEnabled_;
  float shreddingProgress_ = 0;
};

}  // namespace gb
