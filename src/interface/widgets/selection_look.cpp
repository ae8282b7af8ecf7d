/*
 * Shows a selection by recolouring the border and either the fill or the text, at once or by a
 * tween. The border and the text must be set; the fill may be null.
 */
#include "interface/widgets/selection_look.h"

#include "engine/ui/ui.h"
#include "game/project_constants.h"

namespace gb::ReviviZi {
namespace {

void Recolor(ui::Graphic& graphic, Color color, bool useTween) {
  // An older tween would otherwise go on and overwrite the new colour.
  KillTweensOf(graphic);
  if (useTween) {
    TweenTo(ui::ColorOf(graphic), color, ProjectConstants::tweenTimeIn).SetEase(Ease::InSine);
  } else {
    graphic.SetColor(color);
  }
}

}  // namespace

void SelectionLook::Show(bool selected, bool useTween) const {
  using ProjectConstants::colorOrange;
  Recolor(*imageBorder, selected ? colorOrange : kWhite, useTween);
  Recolor(*text, selected && !imageFill ? colorOrange : kWhite, useTween);
  if (imageFill) {
    Recolor(*imageFill, colorOrange.WithAlpha(selected ? 1 : 0), useTween);
  }
}

}  // namespace gb::ReviviZi
