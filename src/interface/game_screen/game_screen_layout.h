#pragma once

#include "engine/ui/fwd.h"

namespace gb {

class DragHint;
class Node;

namespace theme {
class Button;
}

namespace ReviviZi {
class UIBonusProgressBar;
class UIButtonAutoShred;
class UIProgressBar;
}  // namespace ReviviZi

/// The parts of the game screen. The buttons and the first two bars each have a `UIPopIn`.
struct GameScreenLayout {
  theme::Button* buttonSettings;
  theme::Button* buttonShop;
  theme::Button* buttonKeys;
  theme::Button* buttonSlotMachine;
  theme::Button* buttonChallenges;
  theme::Button* buttonDebug;
  ReviviZi::UIButtonAutoShred* buttonAutoShred;
  ui::Label* textKeys;
  ReviviZi::UIProgressBar* progressBarLevel;
  ReviviZi::UIProgressBar* progressBarShredding;
  ReviviZi::UIBonusProgressBar* progressBarBonus;
  ui::Label* textParamsCurrentLevel;
  ui::Label* textNextItemValue;
  DragHint* dragHint;

  static GameScreenLayout Build(Node& screen);
};

}  // namespace gb
