#pragma once

#include <array>

#include "engine/ui/fwd.h"

namespace gb::theme {
class Button;
}

namespace gb::ReviviZi {
class UIGradientTweener;
}

namespace gb {

class Node;

/// The parts of the gifts screen, which its controllers and its animator share.
struct GiftsLayout {
  static constexpr float kGiftSide = 256;

  explicit GiftsLayout(Node& screen);

  ui::Group* canvasGroupScreen;
  ui::Group* canvasGroupBackground;
  ui::Gradient* bgGradientTriangles;
  ReviviZi::UIGradientTweener* bgGradientTweener;
  /// What the screen shake moves.
  ui::Box* screenContent;

  ui::Group* rtMainPrize;
  ui::Image* imageTopPrize;
  /// Stands in the main prize's place when every object has been unlocked.
  ui::Image* imageNoPrize;

  ui::Image* imageGlowRepeat;
  ui::Group* canvasGroupGiftsBackground;
  ui::Group* canvasGroupGifts;
  ui::Grid* tParentGifts;

  ui::Group* canvasGroupKeys;
  std::array<ui::Image*, 3> imageKeys;
  ui::Label* textGiftAction;
  theme::Button* buttonGetMoreKeys;

  theme::Button* buttonBack;
  theme::Button* buttonBackText;
  ui::Image* imageSeparatorBottom;

  ui::Image* imageGiftboxDimmer;
  /// Holds a box, over the dimmer, while it opens.
  ui::Box* parentGiftsFront;

 private:
  void AddMainPrize(ui::Box& parent);
  void AddBoard(ui::Box& parent);
  void AddKeys(ui::Box& parent);
  void AddWaysBack();
};

}  // namespace gb
