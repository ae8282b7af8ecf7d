#pragma once

#include "engine/ui/fwd.h"

namespace gb::theme {
class Button;
}

namespace gb::ReviviZi {
class UIGradientTweener;
}

namespace gb {

class Node;
class ParticleSystem;

/// The parts of the unlocked-item popup, which its controller and its animator share.
struct UnlockedItemLayout {
  static constexpr float kShareWidth = 400;
  /// Square, around the icon alone.
  static constexpr float kFoldedShareWidth = 108;

  explicit UnlockedItemLayout(Node& popup);

  ui::Group* canvasGroupPopup;
  ui::Group* canvasGroupBackground;
  ReviviZi::UIGradientTweener* gradientTweener;
  ui::Button* buttonBackground;

  ui::Group* canvasGroupReward;
  ui::Image* imageGlowRepeat;
  ui::Box* containerModel;
  /// Turns about the vertical, and is scaled from 0 to 1. A model in it is one unit across.
  Node* parentUnlockedItemModel;
  ParticleSystem* psSparksFunnelL;
  ParticleSystem* psSparksFunnelR;
  ParticleSystem* psExplosionGlow;
  ParticleSystem* psIdleSparks;

  ui::Group* canvasGroupTop;
  ui::Label* textCongratulations;
  ui::Label* textUnlocked;
  ui::Image* imageSeparatorTop;
  ui::Label* textItemName;

  ui::Image* imageSeparatorBottom;
  ui::Label* textTapToContinue;
  ui::Image* containerGameLogo;

  ui::Group* containerShare;
  theme::Button* buttonShare;
  ParticleSystem* psShareIdleSparks;

 private:
  void AddReward(Node& popup);
  void AddTop(Node& popup);
  void AddBottom(Node& popup);
};

}  // namespace gb
