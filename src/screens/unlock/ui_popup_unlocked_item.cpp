/*
 * Shows the unlocked object and shares a picture of it. SetupUnlockedItem only keeps the id;
 * AnimateIn reads it for the model and the name, and AnimateInFinished reports it as shown. On the
 * way out OnDismiss tells the current UnlockHost that the popup is leaving, AnimateOutFinished
 * that it has gone, and OnDisable removes the model. StartShare poses the live popup, captures the
 * screen and puts the layout back. The animator holds a reference to layout_, so both work on the
 * same parts.
 */
#include "screens/unlock/ui_popup_unlocked_item.h"

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/number.h"
#include "engine/input/display.h"
#include "engine/render/graphics.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/progression/owed_rewards.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/navigation/back_button_controller.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"
#include "platform/device/device.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/share_sdk.h"
#include "screens/unlock/shreddable_item_names.h"
#include "screens/unlock/ui_tweens_unlocked_item.h"
#include "screens/unlock/unlock_host.h"

namespace gb {
namespace {

using BackState = BackButtonController::BackState;

constexpr float kBackdropDegrees = 107;
constexpr float kBackdropSeconds = 2;

/// Saves the square a little above the middle of the screen, as far as the screen reaches.
Result<> SavePicture(const std::string& path) {
  constexpr float kRaise = 0.05f;
  const Result<Image> screen = Graphics::Current().Capture();
  if (!screen) {
    return screen.GetError();
  }
  const int side = screen->Width();
  // On a screen of 1080 by 1920, side is 1080 and bottom is 420 + 54 = 474, so the square starts
  // at y = 1920 - 474 - 1080 = 366 and its centre lies 54 pixels above the screen's.
  const int bottom = Truncate<int>((screen->Height() - side) * 0.5f + side * kRaise);
  const PixelRect square{0, screen->Height() - bottom - side, side, side};
  // On a screen wider than it is high the square sticks out above and below: 1000 by 800 gives y =
  // -150, and the intersection leaves 1000 by 800.
  const auto png =
      screen->Cropped(Intersection(square, {0, 0, side, screen->Height()})).EncodePng();
  return png ? WriteFile(path, *png) : png.GetError();
}

}  // namespace

UIPopupUnlockedItem::UIPopupUnlockedItem() : UIPopup(PopupId::UnlockedItem), layout_(GetNode()) {
  GetNode().Add<UITweensUnlockedItem>(layout_);
  layout_.buttonBackground->Clicked.Subscribe(this, &UIPopup::DismissPopup);
  layout_.buttonShare->OnClick(this, [this] { StartShare(); });
  GamePorts::unlockedItem.Connect(this);
}

void UIPopupUnlockedItem::AnimateIn(bool ignoreAnimations) {
  BackButtonController::Instance().SetCurrentBackState(BackState::Disabled);
  // The model and the name have to be in place before the entrance, which counts the name's
  // letters.
  CreatePreview();
  layout_.textItemName->SetText(ShreddableItemNames::GetItemName(itemId_));
  // StartShare hides the button, so each opening brings it back.
  layout_.buttonShare->Show();
  UIPopup::AnimateIn(ignoreAnimations);
  layout_.gradientTweener->ActivateTweenOnlyAngle(kBackdropDegrees, kBackdropSeconds);
  GameAudio::Play(SoundClips::congratulationsPopup);
  DUDERUzurido::HidePloxa(true, PloxaVariant::Menu);
}

// Only once it is up: a stop while it comes in leaves it owed.
void UIPopupUnlockedItem::AnimateInFinished() {
  UIPopup::AnimateInFinished();
  OwedRewardsOffer::UnlockedItemPopupShown(itemId_);
  BackButtonController::Instance().SetCurrentBackState(BackState::Enabled);
}

void UIPopupUnlockedItem::OnDismiss() {
  PanelsManager::Instance().SetCurrentViewType(ViewType::Tweening);
  AnimateOut(false);
  if (UnlockHost* host = UnlockHost::Current()) {
    host->OnUnlockPopupLeaving();
  }
}

void UIPopupUnlockedItem::AnimateOutFinished() {
  UIPopup::AnimateOutFinished();
  DUDERUzurido::ShowPloxa(true, PloxaVariant::Menu);
  if (UnlockHost* host = UnlockHost::Current()) {
    host->OnUnlockPopupGone();
  }
}

void UIPopupUnlockedItem::OnDisable() {
  // CreatePreview only adds, so a model left here would stand beside the next one.
  ReviviZi::Extensions::ClearTransformChildren(*layout_.parentUnlockedItemModel);
}

void UIPopupUnlockedItem::CreatePreview() {
  const ShreddedObjectVariant* variant = ShreddableObjectsManager::Instance().FindVariant(itemId_);
  if (!variant) {
    return;
  }
  Node& model = variant->CreateNotFragmentedModel(*layout_.parentUnlockedItemModel);
  model.SetLayerRecursively(ProjectConstants::layerUi);
  model.SetLocalScale(variant->ModelUiViewScale());
  // The turntable leans as a whole, so the model spins about its own upright without wobbling.
  layout_.parentUnlockedItemModel->Parent()->SetLocalEuler(variant->ModelUiViewRotation());
}

void UIPopupUnlockedItem::StartShare() {
  Analytics::OnButtonClick(Analytics::ButtonType::share_unlock_item);
  // Keeps the button out of the picture; it stays hidden until the popup opens again.
  layout_.buttonShare->Hide();
  const std::string path = platform::Device::Current().Paths().cache + "/grinder bay.png";
  PoseForPicture(true);
  const Result<> saved = SavePicture(path);
  // Runs before the result is looked at, so a failed picture restores the layout too.
  PoseForPicture(false);
  if (saved) {
    platform::TellSdk(&platform::ShareSdk::ShareFile, path);
  } else {
    LogError("Nothing was shared: {}", saved.GetError().message);
  }
}

void UIPopupUnlockedItem::PoseForPicture(bool posing) {
  constexpr float kWidth = 1536;
  constexpr float kBleed = 1.1f;
  if (posing) {
    const Vec2 screen = Display::Current().Size();
    // kHeight times x / y is the width of a canvas with the screen's shape; the scaled box, kWidth
    // * scale, comes out a tenth wider than that.
    const float scale = ui::Canvas::kHeight / kWidth * screen.x / screen.y * kBleed;
    GetBox().Size(kWidth, ui::Canvas::kHeight).Scaled(scale);
    // The turning goes on by itself from the next frame.
    layout_.parentUnlockedItemModel->SetLocalEuler({0, 0, 0});
  } else {
    GetBox().Stretch().Scaled(1);
  }
  layout_.containerGameLogo->Show(posing);
  layout_.imageSeparatorBottom->Show(!posing);
  layout_.textTapToContinue->Show(!posing);
}

}  // namespace gb
