/*
 * Offers spins or auto-shredding time in return for a video. The base class builds the layout,
 * keeps the button's colour in step with CanWatchVideo and starts the video; the derived popups
 * fill the status area and hand out the reward in OnVideoSuccess. While enabled, they also listen
 * to their manager's events, so that the remaining time stays current.
 */
#include "screens/popups/refill_popups.h"

#include <fmt/core.h>

#include "game/remote/remote_parameters.h"
#include "game/sdk/duder_uzurido.h"
#include "game/slots/slot_machine_manager.h"
#include "game/timers/auto_shredd_controller.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"
#include "screens/popups/duration_texts.h"

namespace gb {
namespace {

using Slots::SlotMachineManager;

constexpr std::string_view kCheckVideoAvailability = "CheckVideoAvailability";
constexpr float kPanelHeight = 1020;
/// Low enough to cover the slot machine's own refill line, which would tell the same twice.
constexpr float kPanelDrop = 120;
/// Below the slot machine's spin button, whose label would show through the dimmer.
constexpr float kCloseHintY = -ui::Canvas::kHeight / 2 + 184;

constexpr float kOfferLineSpacing = 0.9f;

constexpr theme::Tone kVideoReady{Color::Hex(0xFFE000), Color::Hex(0xFF6C00)};
constexpr theme::Tone kNoVideo{Color::Hex(0xC7C7C7), Color::Hex(0x636363)};

}  // namespace

// The initialisers run in the order of the fields: panel_ must exist before the showcase, status
// and button that are placed in it.
RefillPopup::RefillPopup(PopupId id, const char* titleTerm, VideoOffer video,
                         const char* buttonName)
    : PromptPopup(id, PopupAnimator::DimmerExit::AfterContent),
      video_(video),
      panel_(AddTitledPanel(titleTerm, kPanelHeight,
                            &ui::AddBox(Animator().Content(), "holder").At(0, -kPanelDrop))),
      showcase_(ui::AddBox(panel_, "showcase").Size(380).At(ui::kTop, 0, -340)),
      status_(ui::AddBox(panel_, "status").Size(760, 110).At(ui::kTop, 0, -630)),
      buttonVideo_(theme::AddButton(panel_, buttonName, kVideoReady)) {
  theme::AddRays(showcase_, 640);
  buttonVideo_.Size(700, 180).At(ui::kBottom, 0, 186).Icon("video");
  buttonVideo_.OnClick(this, [this] { ClaimVideoAd(); });
  AddDismissArea("buttonBackgroundDismiss");
  Animator().AddCloseHint(kCloseHintY);
}

ui::Label& RefillPopup::OfferLabel() const {
  return buttonVideo_.Label();
}

bool RefillPopup::CanWatchVideo() const {
  return DUDERUzurido::IsVideoAvailable(video_.variant);
}

// Without a video the button turns grey at once and a repeated check starts, which ends itself
// when a video arrives. The delayed RefreshColor then sets the colour for either case.
void RefillPopup::SetParameters() {
  if (!CanWatchVideo()) {
    buttonVideo_.SetTone(kNoVideo);
    CallEvery(kCheckVideoAvailability, 1, 1, [this] { CheckVideoAvailability(); });
  }
  CallAfter("RefreshColor", 0.2, [this] { RefreshColor(); });
}

// Works in both directions, unlike CheckVideoAvailability, which only turns the button from grey
// to ready. CanWatchVideo is virtual, so a derived popup's extra conditions count here too.
void RefillPopup::RefreshColor() {
  buttonVideo_.SetTone(CanWatchVideo() ? kVideoReady : kNoVideo);
}

void RefillPopup::CheckVideoAvailability() {
  if (CanWatchVideo()) {
    buttonVideo_.SetTone(kVideoReady);
    CancelCalls(kCheckVideoAvailability);
  }
}

void RefillPopup::ClaimVideoAd() {
  // Asked again at the tap, because the grey button still takes clicks and availability may have
  // changed since it was last coloured.
  if (CanWatchVideo()) {
    video_.Watch(this, [this] { OnVideoSuccess(); });
  }
}

bool RefillPopup::CanDismiss() const {
  // A tap during a panel transition is ignored, so that an exit does not start in the middle of
  // one.
  return !PanelsManager::Instance().IsTweening();
}

void RefillPopup::OnDismiss() {
  // The repeated check may still be running if no video ever came, so it is stopped before the
  // exit.
  CancelCalls(kCheckVideoAvailability);
  AnimateOut(false);
}

UIPopupMoreSpin::UIPopupMoreSpin()
    : RefillPopup(PopupId::MoreSpins, ScriptTerms::Game::NeedMoreSpins,
                  {VideoVariant::MoreSpin, Analytics::AdSource::more_spin},
                  "buttonVideoAdMoreSpins"),
      textParamsAvailableIn_(ui::AddLabel(ui::AddImage(Status(), "well", "well").Stretch(),
                                          "textParamsAvailableIn", theme::kBodyText)) {
  textParamsAvailableIn_.Term(ScriptTerms::Game::SpinsInTime).SingleLine().Inset(30, 10);
  ui::AddImage(Showcase(), "energyLeft", "energy").Size(190).At(-230, -40).Turned(18);
  ui::AddImage(Showcase(), "energyRight", "energy").Size(190).At(230, -40).Turned(-18);
  ui::AddImage(Showcase(), "picture", "slot_machine").Stretch();
  // A long offer ("+10 Dodatkowe obroty") takes two lines at the button's size, not a smaller one.
  TextStyle offer = OfferLabel().Style();
  // This changes a local copy of the style; the label takes it on only through SetStyle below.
  offer.wrap = true;
  offer.lineSpacing = kOfferLineSpacing;
  OfferLabel().SetStyle(offer);
  OfferLabel().GetNode().SetName("textVideoAdSpins");
}

// Both subscriptions are registered under this object, which is how OnDisable finds and removes
// them. A new one needs its counterpart there, or the event would go on calling a disabled popup.
void UIPopupMoreSpin::OnEnable() {
  SlotMachineManager::OnAdsLimitChange.Subscribe(this, [this] { RefreshColor(); });
  SlotMachineManager::OnTimeChange.Subscribe(this, &UIPopupMoreSpin::SetTimeLeft);
}

void UIPopupMoreSpin::OnDisable() {
  SlotMachineManager::OnAdsLimitChange.Unsubscribe(this);
  SlotMachineManager::OnTimeChange.Unsubscribe(this);
}

// Both conditions must hold: with the ads limit at 0 the offer is grey even if a video is ready.
bool UIPopupMoreSpin::CanWatchVideo() const {
  return SlotMachineManager::AdsLimit() > 0 && RefillPopup::CanWatchVideo();
}

void UIPopupMoreSpin::OnVideoSuccess() {
  SlotMachineManager::Instance().OnVideoSuccess();
  DismissPopup();
}

void UIPopupMoreSpin::SetParameters() {
  RefillPopup::SetParameters();
  OfferLabel().SetText(fmt::format("+{} {}", SlotMachineManager::EnergyRefillByAd(),
                                   ScriptLocalization::Game::AdditionalSpins()));
  textParamsAvailableIn_.SetParameter("SPINS",
                                      std::to_string(SlotMachineManager::EnergyRefilledByTime()));
  // Fills in the time straight away; later values come through OnTimeChange.
  SetTimeLeft(SlotMachineManager::Instance().TimeToNextEnergyLeft());
}

// Shared by the opening and the event. Five minutes and 20 seconds read "5m", and the last 45
// seconds read "45s".
void UIPopupMoreSpin::SetTimeLeft(TimeSpan time) {
  textParamsAvailableIn_.SetParameter("TIME", RefillTimeText(time));
}

// The bar comes first among the fields because the stripes and the time label are both built on
// it.
UIPopupAutoShred::UIPopupAutoShred()
    : RefillPopup(PopupId::AutoShred, ScriptTerms::Game::AutoShredding,
                  {VideoVariant::AutoShred, Analytics::AdSource::auto_shred}, "buttonClaimVideoAd"),
      progressBarAutoShred_(theme::AddBar(Status(), "progressBarAutoShred", 700, 92).At(24, 0)),
      tiledImageTweener_(theme::AddStripes(progressBarAutoShred_)),
      textTimeRemaining_(
          ui::AddLabel(progressBarAutoShred_, "textTimeRemaining", theme::kBodyText)) {
  ui::AddImage(Status(), "timer", "timer").Size(140).At(ui::kMiddleLeft, 50, 6);
  ui::AddImage(Showcase(), "picture", "auto_shred").Stretch();
  OfferLabel().FontSize(80).GetNode().SetName("textVideoAdTime");
}

void UIPopupAutoShred::OnEnable() {
  AutoShreddController::OnTimeChange.Subscribe(this, &UIPopupAutoShred::SetProgressBarAndTime);
}

void UIPopupAutoShred::OnDisable() {
  AutoShreddController::OnTimeChange.Unsubscribe(this);
}

void UIPopupAutoShred::OnVideoSuccess() {
  AutoShreddController::Instance().OnVideoSuccess();
  // The popup closes after the reward by default. If the parameter is false it stays open, and
  // another video can be watched from it.
  if (RemoteParameters::GetParameter("disableAutoShredPopupOnAd", true)) {
    DismissPopup();
  }
}

void UIPopupAutoShred::SetParameters() {
  // The base call sets up the colour and the availability check, so an override must keep it.
  RefillPopup::SetParameters();
  SetProgressBarAndTime(AutoShreddController::AutoShredTimeLeft(),
                        AutoShreddController::GetProgressBarValue());
  // 90 seconds split into 90 / 60 = 1 and a remainder of 30, which gives "+1m 30s".
  OfferLabel().SetText("+" + AutoShredTimeText(AutoShreddController::AutoShredTimeForVideo()));
}

// Takes the time and the progress together, so bar, stripes and label change in one step, both at
// the opening and on each OnTimeChange.
void UIPopupAutoShred::SetProgressBarAndTime(int time, float progress) {
  progressBarAutoShred_.SetCurrentValue(progress);
  tiledImageTweener_.Follow(progress);
  // At 0 the label is hidden, so the "0m" that AutoShredTimeText returns for it is not seen.
  textTimeRemaining_.Show(time != 0).SetText(AutoShredTimeText(time));
}

}  // namespace gb
