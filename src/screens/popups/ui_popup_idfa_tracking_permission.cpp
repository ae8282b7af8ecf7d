/*
 * Shows an explanation in one of two looks, then asks for consent to the advertising identifier.
 * Both looks are built up front, and `SetParameters` shows the one that the remote mode names. The
 * allow buttons do nothing but dismiss the popup, as declining does; the question itself is
 * started by `AnimateOutFinished`, whichever way the popup was left.
 */
#include "screens/popups/ui_popup_idfa_tracking_permission.h"

#include "base/diagnostics.h"
#include "framework/core/core.h"
#include "framework/privacy/consent_service_interface.h"
#include "game/remote/remote_parameters.h"
#include "game/sdk/duder_uzurido.h"
#include "game/trace.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr float kPanelHeight = 1040;

// Asks through the consent service and waits for the answer. A missing service and an error in the
// result are logged with the same text; neither is passed on, so the caller learns nothing of the
// outcome.
Task<> ShowIDFA() {
  using namespace Vorlen::Privacy;
  constexpr ConsentType kType = ConsentType::AdvertisingIdentifier;
  constexpr std::string_view kFailure = "Error - ShowIDFA";

  auto* consent = Vorlen::Core::GetService<IConsentService>();
  if (!consent) {
    LogError("{}", kFailure);
    co_return;
  }
  Trace("MERIDOX: ShowConsent - '{}'",
        Vorlen::EnumName(consent->GetConsentStatus(Vorlen::EnumName(kType))));
  Completion<ConsentViewResult> answer = consent->AskForConsentAsync(kType);
  const ConsentViewResult result = co_await answer;
  if (!result.error.empty()) {
    LogError("{}", kFailure);
  }
}

}  // namespace

// The variants are built before `allowOptionToDecline_` is initialised, as the members are
// declared in that order. `AddGameVariant` and `AddGenericVariant` must therefore not read it; the
// body uses the parameter.
UIPopupIDFATrackingPermission::UIPopupIDFATrackingPermission(bool allowOptionToDecline)
    : PromptPopup(PopupId::IDFATrackingPermission, PopupAnimator::DimmerExit::AfterContent),
      rtPopupVariantGame_(AddGameVariant()),
      rtPopupVariantGeneric_(AddGenericVariant().Hide()),
      allowOptionToDecline_(allowOptionToDecline) {
  AddDismissArea("buttonBackgroundDimer").SetInteractable(allowOptionToDecline);
  // The hint stands 110 below the lower edge of the game panel: 1040 / 2 + 110 puts it 630 under
  // `kPanelY`.
  Animator().AddCloseHint(kPanelY - kPanelHeight / 2 - 110).Show(allowOptionToDecline);
}

ui::Box& UIPopupIDFATrackingPermission::AddGameVariant() {
  auto& variant = ui::AddBox(Animator().Content(), "rtPopupVariantGame");
  // The panel goes into the variant's box, so that showing or hiding that one box switches the
  // whole look.
  auto& panel = AddTitledPanel(ScriptTerms::Popups::IDFATitle, kPanelHeight, &variant);
  theme::AddRays(panel, 560).At(ui::kTop, 0, -290);
  ui::AddImage(panel, "picture", "privacy").Size(300).At(ui::kTop, 0, -290);
  auto& well = theme::AddWell(panel, "well", 790, 270).At(ui::kTop, 0, -610);
  ui::AddLabel(well, "textMessage", theme::Lettering(46))
      .Term(ScriptTerms::Popups::IDFAMessage)
      .Inset(32, 22);
  theme::AddButton(panel, "buttonAllowGame")
      .Size(660, theme::kButtonHeight)
      .At(ui::kBottom, 0, 176)
      .Term(ScriptTerms::Popups::Allow_Tracking)
      .OnClick(this, [this] { DismissPopup(); });
  return variant;
}

// Sober on purpose: it looks like a dialog of the system's.
ui::Box& UIPopupIDFATrackingPermission::AddGenericVariant() {
  constexpr Color kPaper = Color::Hex(0xF6F7FB);
  constexpr Color kLink = Color::Hex(0x2F7BF5);
  auto& sheet = ui::AddImage(Animator().Content(), "rtPopupVariantGeneric", "rounded");
  sheet.Tint(kPaper).Size(860, 920).At(0, kPanelY).Blocking();
  ui::AddImage(sheet, "picture", "window_icon").Size(220).At(ui::kTop, 0, -170);
  ui::AddLabel(sheet, "textHeader", {.size = 62, .color = theme::kInk})
      .Term(ScriptTerms::Popups::IDFATitle)
      .Size(740, 100)
      .At(ui::kTop, 0, -360);
  ui::AddLabel(sheet, "textMessage", {.size = 46, .color = theme::kInk, .weight = -0.02f})
      .Term(ScriptTerms::Popups::IDFAMessage)
      .Size(720, 250)
      .At(ui::kTop, 0, -550);
  auto& allow =
      theme::AddBareButton(sheet, "buttonAllowGeneric").Size(720, 140).At(ui::kBottom, 0, 130);
  // The bare button gets its ground here, stretched over its face, in place of the game's usual
  // button look.
  ui::AddImage(allow.Face(), "ground", "rounded").Tint(kLink).Stretch();
  allow.Term(ScriptTerms::Popups::Allow_Tracking).OnClick(this, [this] { DismissPopup(); });
  allow.Label().SetStyle({.size = 54});
  return sheet.GetBox();
}

void UIPopupIDFATrackingPermission::SetParameters() {
  const IDFAViewMode mode{RemoteParameters::GetParameter("_IDFA_VIEW_MODE", 0, Ranges::kAny)};
  // Any integer may arrive. 0 shows the game look and 1 the sober one; another value, say 5,
  // changes nothing, so a new popup keeps the game look that the constructor left visible.
  if (mode == IDFAViewMode::Game || mode == IDFAViewMode::Generic) {
    rtPopupVariantGame_.Show(mode == IDFAViewMode::Game);
    rtPopupVariantGeneric_.Show(mode == IDFAViewMode::Generic);
  }
}

void UIPopupIDFATrackingPermission::AnimateIn(bool ignoreAnimations) {
  PromptPopup::AnimateIn(ignoreAnimations);
  Announce();
}

// Starting the question here keeps it from appearing over an explanation that is still leaving.
void UIPopupIDFATrackingPermission::AnimateOutFinished() {
  PromptPopup::AnimateOutFinished();
  // This node is inactive by now, and could not run a routine.
  PanelsManager::Instance().StartRoutine(ShowIDFA());
  DUDERUzurido::ShowPloxa(true, PloxaVariant::Menu, true);
}

}  // namespace gb
