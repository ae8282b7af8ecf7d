/*
 * Watches the pointer for the corner gesture and toggles a panel of buttons that call the ads SDK
 * and other services. The panel is built from a table the first time it is shown, and the log
 * subscriptions are made in the same step; after that, showing and hiding only switch the node on
 * and off. The gesture is tracked whether or not the panel is visible, so the same drag works both
 * ways.
 */
#include "ads_sdk/tester/tester_gui.h"

#include <cstdlib>

#include "ads_sdk/support/remote_values.h"
#include "ads_sdk/tester/tester_tile.h"
#include "base/diagnostics.h"
#include "crosspromo/cross_promo_config_node.h"
#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "platform/sdk/crash_reporting_sdk.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::ads {
namespace {

using platform::MediationSdk;
using platform::TellSdk;
using Vorlen::Core;

constexpr const char* kPlacement = "DefaultRewardedVideo";

struct TesterButton {
  float x;
  float y;
  const char* name;
  const char* label;
  void (*press)();
};

void LogTestEvent() {
  if (auto* analytics = Core::GetService<Vorlen::Firebase::IFirebaseService>()) {
    analytics->LogEvent("testEvent", {{"keyA", 1.0f}, {"keyB", "val2"}, {"keyC", 15}});
  }
}

void FetchRemoteConfig() {
  if (auto* remote = RemoteConfigService()) {
    remote->FetchRemoteConfig();
  }
}

// The abort ends the process even if the call to the SDK returns without crashing.
void Crash() {
  TellSdk(&platform::CrashReportingSdk::Crash, "This is a test crash, ignore.");
  std::abort();
}

// Places are fractions of the screen from its top left. A tile is 0.2 wide and 0.1 high, so steps
// of those sizes set tiles side by side: x = 0.8 is the fifth and last column. The lambdas capture
// nothing, which lets them convert to the plain function pointer in the table.
constexpr TesterButton kButtons[] = {
    {0, 0, "testerShowVideo", "Show Video", [] { DAROZ::ShowRewarded(kPlacement); }},
    {0.2f, 0, "testerShowInterstitial", "Show Interstitial",
     [] { DAROZ::ShowInterstitial(kPlacement); }},
    {0.4f, 0, "testerShowBanner", "Show Banner", &DAROZ::ShowBanner},
    {0.6f, 0, "testerHideBanner", "Hide Banner", &DAROZ::HideBanner},
    {0.8f, 0, "testerExit", "Exit Tester Mode", [] { TesterGUI::Instance().HideTesterGUI(); }},
    {0, 0.1f, "testerLogEvent", "Firebase Log Event", &LogTestEvent},
    {0.2f, 0.1f, "testerFetch", "Firebase Fetch RemoteConfig", &FetchRemoteConfig},
    {0.8f, 0.1f, "testerCrash", "CRASH TEST", &Crash},
    {0, 0.2f, "testerIntegration", "IronSource integration test",
     [] { TellSdk(&MediationSdk::ValidateIntegration); }},
    {0, 0.3f, "testerSuite", "IronSource Testu Suite",
     [] { TellSdk(&MediationSdk::LaunchTestSuite); }},
    {0.8f, 0.3f, "testerShowFps", "Show FPS", [] { DAROZ::ShowFPSCounter(0.8f, 0.75f); }},
    {0.8f, 0.4f, "testerHideFps", "Hide FPS", &DAROZ::HideFPSCounter},
};

}  // namespace

bool TesterGUI::Hidden() const {
  // A panel that has not been built yet counts as hidden, so the first gesture shows it.
  return !panel_ || !panel_->IsActive();
}

void TesterGUI::ShowTesterGUI() {
  if (!panel_) {
    BuildPanel();
    // Subscribing along with the build, and not on each showing, keeps an event from being logged
    // several times over.
    LogAdEvents();
  }
  panel_->SetActive(true);
}

void TesterGUI::HideTesterGUI() {
  if (panel_) {
    panel_->SetActive(false);
  }
}

void TesterGUI::OnUpdate() {
  const Input& input = Input::Current();
  // Corners from an earlier drag must not count towards this one, so the reset comes before the
  // position is tracked.
  if (input.PointerPressed()) {
    gesture_.Reset();
  }
  // Dividing by the display's size gives the fractions that Track expects: x = 540 on a display
  // 1080 wide is 0.5.
  if (!input.PointerHeld() ||
      !gesture_.Track(input.PointerPosition() / Display::Current().Size())) {
    return;
  }
  if (Hidden()) {
    ShowTesterGUI();
  } else {
    HideTesterGUI();
  }
}

void TesterGUI::BuildPanel() {
  ui::Canvas& canvas = ui::AddCanvas(this, "panel", kTesterCanvasOrder);
  panel_ = canvas.GetNode();
  for (const TesterButton& button : kButtons) {
    const ui::Label& label = AddTesterTile(canvas, button.name, button.label, button.x, button.y);
    // The label's parent is the plate, so the whole tile takes the click and not just its text.
    label.GetNode().Parent()->Add<ui::Button>().Clicked.Subscribe(this, button.press);
  }
  const auto config = Vorlen::CrossPromo::CrossPromoConfigNode::Load();
  AddTesterTile(canvas, "testerWaterfallSource", config->waterfallsSource, 0, 0.5f, 1);
}

void TesterGUI::LogAdEvents() {
  const std::pair<Event<>&, const char*> events[] = {
      {DAROZ::VideoSuccessEvent, "VideoSuccessEvent"},
      {DAROZ::VideoFailEvent, "VideoFailEvent"},
      {DAROZ::VideoCancelEvent, "VideoCancelEvent"},
      {DAROZ::VideoDisplayEvent, "VideoDisplayEvent"},
      {DAROZ::VideoClickEvent, "VideoClickEvent"},
      {DAROZ::InterstitialCloseEvent, "InterstitialCloseEvent"},
      {DAROZ::InterstitialDisplayEvent, "InterstitialDisplayEvent"},
      {DAROZ::InterstitialClickEvent, "InterstitialClickEvent"},
      {DAROZ::InterstitialFailEvent, "InterstitialFailEvent"},
      {DAROZ::BannerDisplayEvent, "BannerDisplayEvent"},
      {DAROZ::LoginInGCSuccessfullEvent, "LoginInGCSuccessfullEvent event"},
      {DAROZ::LoginInGCFailEvent, "LoginInGCFailEvent event"},
  };
  for (const auto& [event, name] : events) {
    // The name is copied into the handler, because the array it comes from is gone when this
    // method returns.
    event.Subscribe(this, [line = name] { LogInfo("TestDAROZ :: {}", line); });
  }
}

}  // namespace gb::ads
