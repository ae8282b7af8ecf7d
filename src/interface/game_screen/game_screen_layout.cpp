/*
 * Creates the controls of the game screen under one node and returns pointers to them in a plain
 * struct. `Build` makes the value tag and the drag hint itself and lets `AddButtons` and `AddBars`
 * fill in their own fields. Positions are set here, while elements that slide also get a `UIPopIn`
 * with the numbers of their movement.
 */
#include "interface/game_screen/game_screen_layout.h"

#include "interface/bonus/ui_bonus_progress_bar.h"
#include "interface/game_screen/drag_hint.h"
#include "interface/game_screen/ui_button_auto_shred.h"
#include "interface/game_screen/value_tag.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_pop_in.h"

namespace gb {
namespace {

using namespace ReviviZi;

constexpr float kTileSide = 160;
// Tiles with these slides are placed at x 0, while slides that begin with 1 go with elements
// placed at y 0. `At` thus sets the coordinate that the slide leaves alone.
constexpr UIPopIn::Slide kFromLeft{0, -108, 108};
constexpr UIPopIn::Slide kFromRight{0, 114, -102};

// Returns the button it was given, so that a whole creation chain can end in one layout field.
theme::Button& Sliding(theme::Button& button, UIPopIn::Slide slide) {
  button.With<UIPopIn>(slide);
  return button;
}

theme::Button& AddTile(Node& screen, std::string name, ui::Sprite icon, theme::Tone tone) {
  return theme::AddTileButton(screen, std::move(name), std::move(icon), tone, kTileSide);
}

void AddButtons(Node& screen, GameScreenLayout& layout) {
  layout.buttonSettings =
      &Sliding(theme::AddRoundButton(screen, "buttonSettings", "settings", theme::kBlue, 124)
                   .At(ui::kTopLeft, 87, 0),
               {1, 208, -98});
  layout.buttonShop = &Sliding(
      AddTile(screen, "buttonShop", "shop", theme::kBlue).At(ui::kTopLeft, 0, -388), kFromLeft);
  layout.buttonSlotMachine =
      &Sliding(AddTile(screen, "buttonSlotMachine", "slot_machine", theme::kViolet)
                   .At(ui::kTopRight, 0, -388),
               kFromRight);
  layout.buttonChallenges = &Sliding(
      AddTile(screen, "buttonChallenges", "trophy", theme::kRed).At(ui::kTopRight, 0, -569),
      kFromRight);
  // Starts hidden and has no `UIPopIn`, so code that slides the other buttons must not expect one
  // here.
  layout.buttonDebug =
      &AddTile(screen, "buttonDebug", "wrench", theme::kGrey).At(ui::kTopLeft, 108, -1080).Hide();

  auto& keys = theme::AddButton(screen, "buttonKeys", theme::kViolet).Size(kTileSide, 132);
  // The count stands inside the tile, under the key.
  keys.Icon("key").IconImage().Size(96).At(0, 20);
  layout.textKeys = &ui::AddLabel(keys.Face(), "textKeys", theme::Lettering(46))
                         .Size(kTileSide, 56)
                         .At(ui::kBottom, 0, 30);
  layout.buttonKeys = &Sliding(keys.At(ui::kTopLeft, 0, -545), kFromLeft);

  // Sets its own size and adds its own `UIPopIn` in its constructor, so it does not go through
  // `Sliding`.
  layout.buttonAutoShred = &screen.AddChild("autoShred").Add<UIButtonAutoShred>();
}

void AddBars(Node& screen, GameScreenLayout& layout) {
  auto& shredding = theme::AddBar(screen, "progressBarShredding", 312, 40, theme::kOrange);
  shredding.At(ui::kTop).With<UIPopIn>(UIPopIn::Slide{1, 102, -120});
  ui::AddImage(shredding, "icon", "blade").Size(68).At(ui::kMiddleLeft, -16, -2);
  layout.progressBarShredding = &shredding;

  // Drawn large and shown at three tenths of its size.
  auto& level = theme::AddBar(screen, "progressBarLevel", 848, 150, theme::kGreen);
  level.At(ui::kTop).With<UIPopIn>(UIPopIn::Slide{1, 92, -72, 102}, 0.2f, 0.3f);
  // Sizes inside this bar are in its large scale: at 0.3 the bar measures about 254 by 45, and
  // this star of 210 appears as 63.
  ui::AddImage(level, "icon", "star").Size(210).At(ui::kMiddleLeft, -50, 14);
  layout.textParamsCurrentLevel =
      &ui::AddLabel(level, "textParamsCurrentLevel", theme::Lettering(128))
           .Term(ScriptTerms::Game::Level)
           .SingleLine()
           .Inset(70, -20);
  layout.progressBarLevel = &level;

  layout.progressBarBonus = &ui::AddBox(screen, "progressBarBonus")
                                 .Hide()
                                 .Size(288, 56)
                                 .At(ui::kTop, 12, 0)
                                 .With<UIBonusProgressBar>();
}

}  // namespace

GameScreenLayout GameScreenLayout::Build(Node& screen) {
  // The braces set the pointers to null, so a field that no helper fills is null and not garbage.
  GameScreenLayout layout{};
  layout.textNextItemValue =
      &ui::AddBox(screen, "valueTag").Size(0).At(ui::kTop, 0, -352).With<ValueTag>().Text();
  AddButtons(screen, layout);
  AddBars(screen, layout);
  layout.dragHint = &screen.AddChild("dragHint").Add<DragHint>();
  return layout;
}

}  // namespace gb
