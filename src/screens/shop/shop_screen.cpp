/*
 * Runs the opening, refreshing and closing that the shops share, around a row of objects supplied
 * by the derived screen. Opening fills the row, counts it in the header and lets the derived
 * screen prepare, and only then starts the base animation. The main camera is off while the shop
 * covers the game and is turned on again before the shop leaves or turns transparent for an
 * unlocked object. The derived constructor has to call AddObjectScroll, because objects_ is used
 * without a null check.
 */
#include "screens/shop/shop_screen.h"

#include <fmt/core.h>

#include "game/progression/progression_manager.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/screen_fade.h"
#include "screens/shop/object_card.h"
#include "screens/shop/object_scroll.h"

namespace gb {

ShopScreen::ShopScreen(ScreenId id, std::string headerTerm, theme::Tone backdrop)
    : UIScreen(id),
      headerTerm_(std::move(headerTerm)),
      canvasGroupScreen_(GetNode().Add<ui::Group>()) {
  const theme::Backdrop ground = theme::AddBackdrop(this, backdrop);
  backdrop_ = &ground.gradient.GetBox();
  GetNode().Add<ScreenFade>(ground);
  // This has to read the member, since the parameter has already been moved into it.
  const theme::ScreenHeader header = theme::AddScreenHeader(this, headerTerm_);
  header.buttonBack.OnClick(this, [this] { GoBack(false); });
  textHeaderItems_ = &header.title;
  textHeaderItems_->GetNode().SetName("textHeaderItems");

  // An inactive shop lets the event pass; AnimateIn counts the items again at the next opening.
  ProgressionManager::OnUnlockElement.Subscribe(this, [this] {
    if (IsActiveAndEnabled()) {
      RefreshObjects();
    }
  });
}

// The row is populated before the header counts it and before PrepareOpening, which may look
// through the cards.
void ShopScreen::AnimateIn(bool ignoreAnimations) {
  objects_->ClearChoice();
  objects_->TryToPopulateScroll();
  SetItemsHeader();
  PrepareOpening();
  UIScreen::AnimateIn(ignoreAnimations);
}

// The camera goes off only after the screen has finished coming in, so the game is still drawn
// behind the animation.
void ShopScreen::AnimateInFinished() {
  UIScreen::AnimateInFinished();
  CamerasController::Instance().SetMainCameraEnabled(false);
}

void ShopScreen::AnimateOut(bool ignoreAnimations) {
  CamerasController::Instance().SetMainCameraEnabled(true);
  objects_->RespawnItemIfNecessery();
  UIScreen::AnimateOut(ignoreAnimations);
}

void ShopScreen::OnUnlockPopupLeaving() {
  SetCoversMachine(false);
}

void ShopScreen::OnUnlockPopupGone() {
  // A popup that was waiting keeps the shop open.
  if (PanelsManager::Instance().IsTweening()) {
    SetCoversMachine(true);
  } else {
    GoToGame();
  }
}

// Also cuts the backdrop to end one unit below the tray's upper edge: a top of 1290 leaves it 1291
// high, so no gap shows between the two.
ui::Box& ShopScreen::AddTray(std::string name, float top, std::string titleTerm) {
  constexpr Color kTrayColor = Color::Hex(0x3A3AAE);
  // Short of the screen's edges at the holder's scale.
  constexpr float kWidestTrayHeader = 1400;
  // Without a GPU, even what lies hidden under the tray would cost time.
  backdrop_->Size(0, top + 1).Dock(ui::kTop).StretchX();
  auto& tray = ui::AddFill(this, std::move(name), kTrayColor).Inset(0, top, 0, 0).Blocking();
  ui::AddImage(tray, "edge", "tray_edge").Dock(ui::kTop).StretchX();
  auto& holder = ui::AddBox(tray, "header").Size(900, 0).At(ui::kTop, 0, -14).Scaled(0.72f);
  ui::Label& title = theme::AddRibbon(holder, "textTrayHeader").Term(std::move(titleTerm));
  theme::WidenForTitle(holder, title, kWidestTrayHeader);
  return tray.GetBox();
}

void ShopScreen::RefreshObjects() {
  // Before the row has been populated there are no cards to update, and the opening will build
  // them.
  if (objects_->IsScrollPopulated()) {
    objects_->SetupCards();
    SetItemsHeader();
  }
}

ui::Box& ShopScreen::AddScrollBox(std::string name) {
  return ui::AddBox(this, std::move(name))
      .Size(theme::kDesignWidth, ObjectCard::kHeight + theme::kGap)
      .Dock(ui::kTop, 0, -theme::kHeaderHeight)
      .StretchX();
}

void ShopScreen::SetItemsHeader() {
  const auto [unlocked, total] = objects_->GetAmountOfUnlockedItems();
  textHeaderItems_->SetText(
      fmt::format("{} ({}/{})", ScriptLocalization::Text(headerTerm_), unlocked, total));
}

// Uncovering leaves the screen open at alpha 0, so OnUnlockPopupGone can bring it back without
// another opening.
void ShopScreen::SetCoversMachine(bool covers) {
  CamerasController::Instance().SetMainCameraEnabled(!covers);
  canvasGroupScreen_.SetAlpha(covers ? 1 : 0);
}

}  // namespace gb
