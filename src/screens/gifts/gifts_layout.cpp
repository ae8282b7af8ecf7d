/*
 * Builds the node tree of the gifts screen once, in the constructor, and keeps pointers to the
 * parts that the controllers and the animator change later. The prize, the board and the keys hang
 * under one scaled node, while the ways back, the dimmer and the front holder sit directly on the
 * shaken content. The background stays outside that content, so a shake does not move it. Texts
 * that depend on the keys, the prize's picture and the starting alphas are left to the code that
 * runs a visit.
 */
#include "screens/gifts/gifts_layout.h"

#include "engine/input/safe_area.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr float kBoardY = -136;
constexpr float kBoardSide = 850;
/// Keeps the dimmer's edges off the screen while it shakes.
constexpr float kShakeMargin = 260;

}  // namespace

GiftsLayout::GiftsLayout(Node& screen) {
  canvasGroupScreen = &screen.GetOrAdd<ui::Group>();
  canvasGroupBackground = &ui::AddGroup(screen, "canvasGroupBackground");
  const theme::Backdrop backdrop = theme::AddBackdrop(canvasGroupBackground, theme::kNight);
  bgGradientTriangles = &backdrop.pattern.With<ui::Gradient>();
  bgGradientTweener = &backdrop.tweener;

  screenContent = &ui::AddBox(screen, "screenContent");
  auto& rtGifts = ui::AddBox(screenContent, "rtGifts").Size(0).At(0, 136);
  // The scale reaches the prize, the board and the keys together, so their spacing holds: at 0.85
  // the 850 board measures 722.5.
  rtGifts.Scaled(SafeArea().min.y > 0 ? 0.85f : 1);
  AddMainPrize(rtGifts);
  AddBoard(rtGifts);
  AddKeys(rtGifts);
  AddWaysBack();

  imageGiftboxDimmer =
      &ui::AddFill(screenContent, "imageGiftboxDimmer", theme::kDimmer).Inset(-kShakeMargin);
  // Added after the dimmer, because a box moved in here has to show above it.
  parentGiftsFront = &ui::AddBox(screenContent, "parentGiftsFront");
}

void GiftsLayout::AddMainPrize(ui::Box& parent) {
  constexpr float kY = 520;
  imageNoPrize = &ui::AddImage(parent, "imageNoPrize", "chest").Size(340).At(0, kY - 20);
  rtMainPrize = &ui::AddGroup(parent, "rtMainPrize").Size(0).At(0, kY);
  theme::AddRays(rtMainPrize, 900, theme::kSunlight.WithAlpha(0.8f)).At(0, 22);
  auto& card = theme::AddCard(rtMainPrize, "card", 360, 350, theme::kYellow).image.At(0, 22);
  card.GetNode().Add<KeepClearOfToasts>();
  // It starts without a sprite; the controller sets one at the start of a visit if an object is
  // still locked.
  imageTopPrize = &ui::AddImage(card, "imageTopPrize", {}).KeepAspect().Inset(28, 14, 28, 60);
  ui::AddImage(card, "crown", "crown").Size(130).At(ui::kTopRight, -2, -30).Turned(-20);
  auto& banner = ui::AddBox(rtMainPrize, "banner").Size(720, 0).At(0, -194);
  theme::AddRibbon(banner, "textMainPrize").Term(ScriptTerms::Gifts::MainPrize);
}

void GiftsLayout::AddBoard(ui::Box& parent) {
  auto& board = ui::AddBox(parent, "board").Size(kBoardSide).At(0, kBoardY);
  canvasGroupGiftsBackground = &ui::AddGroup(board, "canvasGroupGiftsBackground");
  ui::AddImage(canvasGroupGiftsBackground, "well", "well").Stretch();
  imageGlowRepeat =
      &theme::AddGlow(board, "imageGlowRepeat", kBoardSide * 1.15f, theme::kViolet.top);
  canvasGroupGifts = &ui::AddGroup(board, "canvasGroupGifts");
  tParentGifts = &ui::AddGrid(canvasGroupGifts, "tParentGifts", 3, {14, 14});
  tParentGifts->GetNode().Add<KeepClearOfToasts>();
}

void GiftsLayout::AddKeys(ui::Box& parent) {
  // The origin is the board's lower edge, -136 - 425 = -561, so the offsets below are measured
  // from there.
  canvasGroupKeys =
      &ui::AddGroup(parent, "canvasGroupKeys").Size(0).At(0, kBoardY - kBoardSide / 2);
  auto& ring = theme::AddWell(canvasGroupKeys, "keys", 430, 124).At(0, -74);
  for (int i = 0; i < std::ssize(imageKeys); ++i) {
    // The middle key is index 1, which puts the three at -128, 0 and 128.
    imageKeys[i] =
        &ui::AddImage(ring, "imageKey" + std::to_string(i), "key").Size(112).At((i - 1) * 128, 0);
  }
  textGiftAction = &ui::AddLabel(canvasGroupKeys, "textGiftAction", theme::kTitleText)
                        .Size(1000, 110)
                        .At(0, -216);
  // Takes the same place as textGiftAction. The controller shows one and hides the other, so a
  // change to this position belongs in both.
  buttonGetMoreKeys = &theme::AddButton(canvasGroupKeys, "buttonGetMoreKeys")
                           .Size(760, 136)
                           .At(0, -216)
                           .Icon("video")
                           .Term(ScriptTerms::Gifts::GerMoreKeys);
}

void GiftsLayout::AddWaysBack() {
  buttonBack = &theme::AddBackButton(screenContent);
  // The faintness sits on a group of its own, so the animator can fade the line itself between 0
  // and 1 without knowing about the 0.25.
  auto& faint = ui::AddGroup(screenContent, "separator").Size(0).At(ui::kBottom, 0, 294);
  faint.SetAlpha(0.25f);
  imageSeparatorBottom = &ui::AddFill(faint, "imageSeparatorBottom").Size(theme::kDesignWidth, 5);
  buttonBackText = &theme::AddBareButton(screenContent, "buttonBackText")
                        .Size(900, 104)
                        .At(ui::kBottom)
                        .Term(ScriptTerms::Game::Close_Action_Precise);
}

}  // namespace gb
