#pragma once

#include <vector>

#include "interface/game_screen/game_screen_layout.h"
#include "interface/navigation/ui_panel.h"

namespace gb {

namespace ReviviZi {
class UIPopIn;
}

/// Places the game screen's parts by the features that are on, and slides them in and out.
class UITweensGame : public PanelAnimator {
 public:
  explicit UITweensGame(const GameScreenLayout& layout) : layout_(layout) {}

  static bool IsLevelUpEnabled();

  /// The buttons on the right close ranks.
  void SetButtonsPosition();
  void ShowNextElementValue();
  void HideNextElementValue();
  /// The slot machine opens during play: its button arrives, and the tutorial points at it.
  void TweenInButtonSlotMachine();

 private:
  struct Part {
    ReviviZi::UIPopIn* popIn;
    bool isOffered;
  };

  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;
  std::vector<Part> Parts() const;
  void FadeNextElementValue(float alpha, float seconds);

  GameScreenLayout layout_;
};

}  // namespace gb
