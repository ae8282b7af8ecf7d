/*
 * Runs the shared life of a popup with an offer button and a plain way out. `Offer` decides how
 * the two buttons stand, and `AnimateInFinished` starts the wait for a plain button that is held
 * back. Both buttons end in `DismissPopup`; only `TakeOffer` sets `offerTaken_` first, and
 * `OnDismiss` hands that flag to the subclass's `Grant`. A subclass must call `Offer` before the
 * popup is dismissed, since `OnDismiss` dereferences the offered button.
 */
#include "screens/popups/reward_popup.h"

#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr std::string_view kDelayedShow = "DelayedShow";

constexpr float kPanelHeight = 1160;
constexpr float kPictureSide = 400;
constexpr float kButtonsY = 232;
constexpr float kButtonsHeight = 200;
constexpr float kPlainButtonX = -268;
/// Where the offer stands once the plain button is beside it.
constexpr float kOfferX = 142.5f;

ui::Box& AddShowcase(ui::Box& panel) {
  auto& showcase = ui::AddBox(panel, "showcase").Size(kPictureSide).At(ui::kTop, 0, -430);
  theme::AddRays(showcase, 720);
  return showcase;
}

}  // namespace

// Each part is built inside one made before it, so the order of the member declarations matters:
// `panel_`, then `showcase_`, then the picture. The rays are added with the showcase and so lie
// behind the picture.
RewardPopup::RewardPopup(const Design& design)
    : PromptPopup(design.id, design.dimmerExit),
      design_(design),
      panel_(AddTitledPanel(design.titleTerm, kPanelHeight)),
      showcase_(AddShowcase(panel_)),
      imageItem_(ui::AddImage(showcase_, "imageItem", {}).KeepAspect().Stretch()),
      plainButton_(theme::AddButton(panel_, design.plainButtonName, theme::kBlue)) {
  if (design.picture) {
    imageItem_.SetSprite(design.picture);
  }
  plainButton_.Size(272, kButtonsHeight)
      .At(ui::kBottom, kPlainButtonX, kButtonsY)
      .OnClick(this, [this] { DismissPopup(); });
}

void RewardPopup::AnimateIn(bool ignoreAnimations) {
  if (design_.showsSquareAd) {
    DUDERUzurido::ShowPloxa(true, PloxaVariant::Popup);
  }
  // The popup can be opened again, so an offer taken last time must not count for this opening.
  offerTaken_ = false;
  PromptPopup::AnimateIn(ignoreAnimations);
  Announce();
}

void RewardPopup::AnimateInFinished() {
  PromptPopup::AnimateInFinished();
  // The wait starts only once the popup has fully arrived. With no wait due, `Offer` has already
  // settled whether the plain button shows.
  if (plainButtonIsDue_) {
    CallAfter(kDelayedShow, GameManager::DelayedShowClaim(), [this] { ShowPlainButton(); });
  }
}

void RewardPopup::OnDismiss() {
  // Otherwise the plain button could still pop up while the popup leaves.
  CancelCalls(kDelayedShow);
  if (design_.showsSquareAd) {
    DUDERUzurido::HidePloxa(false, PloxaVariant::Menu);
    DUDERUzurido::HidePloxa(design_.locksSquareAdOnExit, PloxaVariant::Popup);
  }
  Grant(offerTaken_);
  if (auto* notification = OfferedButton().GetNode().Get<ReviviZi::UIButtonNotification>()) {
    notification->Deactivate();
  }
  AnimateOut(false);
}

void RewardPopup::AnimateOutFinished() {
  PromptPopup::AnimateOutFinished();
  DUDERUzurido::ShowPloxa(true, PloxaVariant::Menu, !design_.showsSquareAd);
}

// Replaces the offer of an earlier opening. With a delay of 2, the offer stands alone at x 0 and
// the plain button is due; with a delay of 0, both show at once and the offer stands at 142.5.
// Without the plain button, nothing is due and the offer stays at 0.
void RewardPopup::Offer(theme::Button& button, bool withPlainButton) {
  if (offeredButton_) {
    offeredButton_->Hide();
  }
  offeredButton_ = &button.Show();
  plainButtonIsDue_ = withPlainButton && GameManager::DelayedShowClaim() > 0;
  const bool sideBySide = withPlainButton && !plainButtonIsDue_;
  // Scale and position are set afresh because `ShowPlainButton` animates both.
  plainButton_.Scaled(1).Show(sideBySide);
  button.GetBox().SetAnchoredX(sideBySide ? kOfferX : 0);
}

void RewardPopup::ShowPlainButton() {
  ui::ScaleTo(plainButton_.Scaled(0).Show(), 1, 0.2f);
  ui::MoveXTo(OfferedButton(), kOfferX, 0.1f);
}

void RewardPopup::TakeOffer() {
  if (IsOpen()) {
    // Must come before the dismissal, which passes the flag to `Grant`.
    offerTaken_ = true;
    DismissPopup();
  }
}

void RewardPopup::LogIn(FacebookTest::EnumFacebookTest placement, Action onSuccess) {
  GamePorts::loadingOverlay->Enable(false);
  FacebookTest::LoginFacebook(placement, Guard(this, [onSuccess](bool loggedIn) {
                                if (loggedIn) {
                                  onSuccess();
                                }
                                // Comes after `onSuccess`, and on a failed login too, so the
                                // overlay is lifted either way.
                                GamePorts::loadingOverlay->Disable();
                              }));
}

theme::Button& RewardPopup::AddOfferButton(std::string name) {
  return theme::AddButton(panel_, std::move(name))
      .Size(510, kButtonsHeight)
      .At(ui::kBottom, 0, kButtonsY)
      .Hide();
}

ui::Label& RewardPopup::AddSubtitle(std::string name) {
  return ui::AddLabel(panel_, std::move(name), theme::kHeadingText)
      .Size(780, 96)
      .At(ui::kTop, 0, -160);
}

ui::Label& RewardPopup::AddRewardText(std::string name) {
  auto& well = theme::AddWell(panel_, "rewardWell", 620, 144).At(ui::kTop, 0, -706);
  return ui::AddLabel(well, std::move(name), theme::kAmountText).SingleLine().Inset(30, 14);
}

void RewardPopup::AddBackgroundSparks() {
  Animator().AddSparks(theme::AddParticles(showcase_, "psBgSparks", theme::Sparkles({720, 420}, 9)),
                       1, 3);
}

void RewardPopup::AddShinySparks() {
  auto& idle = theme::AddParticles(showcase_, "psSparksIdle", theme::Sparkles({720, 420}, 9));
  auto& shiny =
      theme::AddParticles(showcase_, "psSparksShiny", theme::Sparkles({300, 280}, 5, kWhite));
  Animator().AddSparks(idle, 0.4f, 1.2f);
  Animator().AddSparks(shiny, 0.7f, 2.1f);
}

}  // namespace gb
