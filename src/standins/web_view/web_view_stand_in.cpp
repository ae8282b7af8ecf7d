/*
 * Shows cross-promotion pages in place of a real web view and tells the game's listeners what
 * happens to them. `Show` replaces the page of its format and reads the new one from a file or the
 * web; `Present` then draws it and reports whether it is shown. There is one page per format, and
 * its ad id marks it as loaded: events are reported only while that id is set, so each path
 * reports before it clears the id.
 */
#include "standins/web_view/web_view_stand_in.h"

#include <nlohmann/json.hpp>

#include <array>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/files.h"
#include "base/url.h"
#include "engine/input/input.h"
#include "engine/scene/scheduler.h"
#include "platform/http/http_client.h"
#include "standins/views/look.h"
#include "standins/views/test_ads.h"
#include "standins/web_view/page_view.h"

namespace gb::standins {
namespace {

using Format = platform::WebViewFormat;

// Indexed by the number of the format, so the order must follow that of the enum.
constexpr std::array kShowCalls = {"showBanner", "showInterstitial", "showRewarded",
                                   "showMoreGames"};
constexpr float kBannerHeight = 130;

/// The back key closes the More Games page, as it closes a web view over an app. The game does
/// not hear the key while the page covers it.
class ClosesOnBack final : public Component {
 public:
  explicit ClosesOnBack(Action close) : close_(std::move(close)) {}

 private:
  void OnUpdate() override {
    if (Input::Current().KeyPressed(Key::Back)) {
      CallOnce(close_);
    }
  }

  Action close_;
};

/// Says how long a rewarded page still has to stay open.
class RewardCountdown final : public Component {
 public:
  explicit RewardCountdown(Action earned) : earned_(std::move(earned)) {
    ui::Image& pill = look::AddRounded(this, "reward", look::kNight.WithAlpha(0.55f), 32);
    pill.Size(400, 64).Dock(ui::kTop, 0, -76);
    label_ = &look::AddHeading(pill, "adCountdown", "", 36, kWhite).Inset(20, 4);
  }

 private:
  void OnUpdate() override {
    const double played = Clock::RealTime() - startedAt_;
    if (Scheduler::IsDue(kTestVideoSeconds, played)) {
      label_->SetText("Reward earned");
      // Before the callback, so that the reward is earned a single time.
      SetEnabled(false);
      earned_();
    } else {
      label_->SetText(fmt::format("Reward in {} s", CeilToInt(kTestVideoSeconds - played)));
    }
  }

  Action earned_;
  ui::Label* label_;
  double startedAt_ = Clock::RealTime();
};

std::string EventData(const char* type, const char* key, const nlohmann::json& value) {
  // On one line. The ids come from the page, and bytes that are not valid UTF-8 are replaced,
  // where the default handler would throw. A click on "a1" gives
  // {"platformId":"a1","type":"click"}, as the keys are sorted.
  return nlohmann::json{{"type", type}, {key, value}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Overlays outlive scene loads, so they have to be dismissed here.
WebViewStandIn::~WebViewStandIn() {
  for (auto& [format, page] : pages_) {
    Remove(page);
  }
}

void WebViewStandIn::Show(Format format, const std::string& adId, const std::string& address,
                          const std::string& displayContent) {
  Record(kShowCalls[static_cast<size_t>(format)],
         {{"adId", adId}, {"page", address}, {"displayContent", displayContent}});
  Page& page = pages_[format];
  // Done before the new id is stored, since `Report` speaks for the id that is set. Showing the
  // same ad again reports nothing here.
  if (!page.adId.empty() && page.adId != adId) {
    Report(format, format == Format::Banner ? "override" : "hidden");
  }
  // Also drops a load still under way, so that a late answer for the earlier ad does not draw over
  // this one.
  Remove(page);
  page.adId = adId;
  page.isRewardEarned = false;

  if (!IsWebUrl(address)) {
    Present(format, ReadFile(address), displayContent);
    return;
  }
  platform::HttpClient::Current().Send(
      page.loading, {.url = address}, [this, format, displayContent](const auto& response) {
        Present(format,
                response.IsSuccess() ? Result<std::string>(response.body) : Error{response.error},
                displayContent);
      });
}

void WebViewStandIn::HideBanner() {
  Record("hideBanner");
  // The ad id stays, so the banner still counts as loaded, unlike after `UnloadBanner`.
  Remove(pages_[Format::Banner]);
  Report(Format::Banner, "hidden");
}

void WebViewStandIn::UnloadBanner() {
  Record("unloadBanner");
  Page& page = pages_[Format::Banner];
  Remove(page);
  Report(Format::Banner, "unloaded");
  page.adId.clear();
}

void WebViewStandIn::Present(Format format, const Result<std::string>& html,
                             const std::string& displayContent) {
  const bool mustFail = GetSwitches().ads == Switches::Ads::Fail;
  // Starts as the error of the switch, so that a forced failure takes the same way out as a page
  // that cannot be drawn.
  Result<std::vector<std::string>> links = Error{"The switch 'ads' is at 'fail'."};
  if (!mustFail) {
    links = html ? Draw(format, *html, displayContent) : html.GetError();
  }
  // For a failure too, with "false", and before the id is cleared below.
  Report(format, "shown", links ? "true" : "false");
  if (links && format == Format::MoreGames) {
    Report(format, "impression", EventData("impression", "platformIds", *links));
  }
  if (links) {
    return;
  }
  WriteLog(mustFail ? LogLevel::Info : LogLevel::Warning,
           "The test web view cannot show a page. " + links.GetError().message);
  // Takes away the overlay, which may hold a half-drawn page.
  Remove(pages_[format]);
  // A banner stays loaded until it is unloaded.
  if (format != Format::Banner) {
    pages_[format].adId.clear();
  }
}

Result<std::vector<std::string>> WebViewStandIn::Draw(Format format, const std::string& html,
                                                      const std::string& displayContent) {
  const bool isBanner = format == Format::Banner;
  Page& page = pages_[format];
  ui::Canvas& overlay =
      look::AddOverlay("testWebView", isBanner ? look::Depth::Banner : look::Depth::FullScreenAd);
  // Stored before the page is drawn, so that `Remove` finds the overlay if drawing fails.
  page.overlay = overlay.GetNode();
  ui::Box& box = ui::AddBox(overlay, "page").Blocking();

  PageCallbacks callbacks{.linkClicked = [this, format](const std::string& id) {
    Report(format, "click", EventData("click", "platformId", id));
  }};
  if (isBanner) {
    box.Dock(ui::kBottom).Size(0, kBannerHeight).StretchX();
  } else {
    callbacks.closeClicked = [this, format] { Close(format); };
  }
  // Display content that is not a JSON object counts as no replacements, and the page is drawn as
  // it stands.
  auto links =
      DrawPage(box, html, platform::ParseJsonObject(displayContent).value_or(platform::SdkValues()),
               callbacks);

  // After the page, so that its content does not cover the tag.
  ui::Image& tag = look::AddTestTag(box, "TEST AD", 220);
  if (isBanner) {
    tag.Dock(ui::kMiddleLeft, 14, 0).Scaled(0.6f);
  } else {
    tag.Dock(ui::kTopLeft, 48, -76);
  }
  if (format == Format::Rewarded) {
    // The reference holds because a `std::map` does not move its entries when others are added.
    box.With<RewardCountdown>([&page] { page.isRewardEarned = true; });
  }
  if (format == Format::MoreGames) {
    box.With<ClosesOnBack>([this, format] { Close(format); });
  }
  return links;
}

void WebViewStandIn::Close(Format format) {
  Page& page = pages_[format];
  Remove(page);
  // The data says whether the reward was earned, so a page closed before its countdown ends
  // reports "false".
  Report(format, "hidden", page.isRewardEarned ? "true" : "false");
  page.adId.clear();
}

// Leaves the listener and the ad id alone, and does nothing to a page that is already gone, so it
// can be called at any stage.
void WebViewStandIn::Remove(Page& page) {
  page.loading.Reset();
  if (Node* overlay = std::exchange(page.overlay, nullptr)) {
    look::Dismiss(*overlay);
  }
}

void WebViewStandIn::Report(Format format, std::string eventId, std::string data) {
  const Page& page = pages_[format];
  if (!page.adId.empty()) {
    // The id is copied, because callers such as `Close` clear it before the event is delivered.
    // The listener is read only at delivery, so one set in the meantime gets the event.
    Later([&page, adId = page.adId, eventId = std::move(eventId), data = std::move(data)] {
      // A copy, since the listener may set the next one.
      CallIfSet(AdEventListener(page.listener), adId, eventId, data);
    });
  }
}

}  // namespace gb::standins
