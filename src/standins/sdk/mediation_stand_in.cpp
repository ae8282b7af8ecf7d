/*
 * Imitates an ad mediation SDK: requests are written down with Record, and their outcomes are
 * raised as events from callbacks handed to Later, or from a timer for a banner that fails.
 * HasFill and CanShow turn the switches into outcomes, and both stay false until the callback of
 * Init has run. Videos and interstitials share isFullScreenAdOpen_, so one refuses to open while
 * the other is on screen. The Open methods show the test view, raise their events and end in
 * ReportImpression, which keeps the running count and revenue.
 */
#include "standins/sdk/mediation_stand_in.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"
#include "standins/views/look.h"
#include "standins/views/test_ads.h"

namespace gb::standins {
namespace {

// In US dollars.
constexpr double kVideoRevenue = 0.02;
constexpr double kInterstitialRevenue = 0.01;
constexpr double kBannerRevenue = 0.0005;

// A banner that failed is asked for again at once, so the failure takes its time, as a real one's.
constexpr double kBannerFailureSeconds = 2;

constexpr const char* kNetwork = "testnetwork";
constexpr const char* kInstance = "Default";
constexpr const char* kNoFill = "No ads to show.";
constexpr const char* kShowFailure = "The ad could not be shown.";

}  // namespace

MediationStandIn::MediationStandIn(Outside& outside) : StandIn(outside, "mediation") {
  outside.SwitchesChanged.Subscribe(this, [this] { UpdateVideoAvailability(); });
}

void MediationStandIn::SetClientSideCallbacks(bool enabled) {
  Record("setClientSideCallbacks", {{"enabled", enabled}});
}

void MediationStandIn::SetUserId(const std::string& id) {
  Record("setUserId", {{"id", id}});
}

void MediationStandIn::SetMetaData(const std::string& key, const std::string& value) {
  Record("setMetaData", {{"key", key}, {"value", value}});
}

void MediationStandIn::ShouldTrackNetworkState(bool track) {
  Record("shouldTrackNetworkState", {{"track", track}});
}

void MediationStandIn::SetConsent(bool granted) {
  Record("setConsent", {{"granted", granted}});
}

void MediationStandIn::SetSegment(const platform::SdkTexts& customParameters) {
  Record("setSegment", platform::ToValues(customParameters));
  Later([this] { SegmentReceived.Raise("test"); });
}

void MediationStandIn::Init(const std::string&) {
  Record("init");
  Later([this] {
    // The flag has to be set first, because HasFill is false without it and the update would then
    // find no change to announce.
    isInitialized_ = true;
    UpdateVideoAvailability();
    InitializationCompleted.Raise();
  });
}

void MediationStandIn::OnApplicationPause(bool paused) {
  Record("onApplicationPause", {{"paused", paused}});
}

// Tells whether an ad would load, while CanShow tells whether it would also open. Once initialized
// and with the network on, ads set to Fail make HasFill true and CanShow false: a video is
// announced as available and an interstitial loads, yet showing either raises its failure event.
// With Empty both are false.
bool MediationStandIn::HasFill() const {
  return isInitialized_ && GetSwitches().network && GetSwitches().ads != Switches::Ads::Empty;
}

bool MediationStandIn::CanShow() const {
  return HasFill() && GetSwitches().ads != Switches::Ads::Fail;
}

void MediationStandIn::UpdateVideoAvailability() {
  // The exchange stores the new state and hands back the old one: false before and true now
  // announces true, while a switch change that leaves the fill as it was announces nothing. The
  // value is captured here, so the event reports this change even if the switches move again
  // before it is delivered.
  if (std::exchange(isVideoAvailable_, HasFill()) != HasFill()) {
    Later([this, available = HasFill()] { RewardedVideoAvailabilityChanged.Raise(available); });
  }
}

void MediationStandIn::ShowRewardedVideo(const std::string& placement) {
  Record("showRewardedVideo", {{"placement", placement}});
  Later([this, placement] {
    // Checked inside the callback, so the switches and the open ad count as they are at that
    // moment, not as they were at the call.
    if (CanShow() && !isFullScreenAdOpen_) {
      OpenVideo(placement);
    } else {
      RewardedVideoShowFailed.Raise(kShowFailure);
    }
  });
}

void MediationStandIn::OpenVideo(const std::string& placement) {
  const auto completed = [this] {
    RewardedVideoEnded.Raise();
    RewardedVideoRewarded.Raise("Reward");
  };
  const auto closed = [this] {
    // The flag goes down before the event, so that a subscriber that asks for the next ad is not
    // refused because of this one.
    isFullScreenAdOpen_ = false;
    RewardedVideoClosed.Raise();
  };
  isFullScreenAdOpen_ = true;
  ShowTestVideo(placement, {.completed = Guard(this, completed), .closed = Guard(this, closed)});
  RewardedVideoOpened.Raise();
  RewardedVideoStarted.Raise();
  ReportImpression("rewarded_video", placement, kVideoRevenue);
}

void MediationStandIn::LoadInterstitial() {
  Record("loadInterstitial");
  Later([this] {
    isInterstitialLoaded_ = HasFill();
    if (isInterstitialLoaded_) {
      InterstitialReady.Raise();
    } else {
      InterstitialLoadFailed.Raise(kNoFill);
    }
  });
}

void MediationStandIn::ShowInterstitial(const std::string& placement) {
  Record("showInterstitial", {{"placement", placement}});
  // The loaded flag is taken at the call and not in the callback, so one load serves one show,
  // even a show that fails. A second call made before the first is answered already finds false
  // and ends in InterstitialShowFailed, unless another load has finished in between.
  Later([this, placement, wasLoaded = std::exchange(isInterstitialLoaded_, false)] {
    if (wasLoaded && CanShow() && !isFullScreenAdOpen_) {
      OpenInterstitial(placement);
    } else {
      InterstitialShowFailed.Raise(kShowFailure);
    }
  });
}

void MediationStandIn::OpenInterstitial(const std::string& placement) {
  const auto clicked = [this] { InterstitialClicked.Raise(); };
  const auto closed = [this] {
    isFullScreenAdOpen_ = false;
    InterstitialClosed.Raise();
  };
  isFullScreenAdOpen_ = true;
  ShowTestInterstitial(placement, {.clicked = Guard(this, clicked), .closed = Guard(this, closed)});
  InterstitialOpened.Raise();
  InterstitialShowSucceeded.Raise();
  ReportImpression("interstitial", placement, kInterstitialRevenue);
}

void MediationStandIn::LoadBanner() {
  Record("loadBanner");
  // Decided at the call, unlike for the other ads. CanShow is asked rather than HasFill because
  // DisplayBanner reports no failure, so the Fail setting has to take effect on loading.
  if (CanShow()) {
    Later([this] { OpenBanner(); });
    return;
  }
  World::Current().GetScheduler().AddTimer(this, "bannerFailure", kBannerFailureSeconds, 0,
                                           [this] { BannerLoadFailed.Raise(kNoFill); });
}

void MediationStandIn::OpenBanner() {
  // A repeated load replaces the banner; without the dismissal the old view would stay up with no
  // handle left to reach it by.
  if (banner_) {
    look::Dismiss(*banner_);
  }
  banner_ = ShowTestBanner(Guard(this, [this] { BannerClicked.Raise(); }));
  BannerLoaded.Raise();
  ReportImpression("banner", "DefaultBanner", kBannerRevenue);
}

void MediationStandIn::DisplayBanner() {
  Record("displayBanner");
  if (banner_) {
    banner_->SetActive(true);
  }
}

void MediationStandIn::HideBanner() {
  Record("hideBanner");
  if (banner_) {
    banner_->SetActive(false);
  }
}

void MediationStandIn::DestroyBanner() {
  Record("destroyBanner");
  // The handle is emptied before the dismissal, so later calls to display or hide find no banner,
  // and a second destroy only records itself.
  if (Node* banner = std::exchange(banner_, nullptr)) {
    look::Dismiss(*banner);
  }
}

void MediationStandIn::ReportImpression(const std::string& adUnit, const std::string& placement,
                                        std::optional<double> revenue) {
  // A missing revenue adds nothing to the sum, but the impression is still numbered and reported.
  // From a fresh start, a video and then a banner give test-auction-1 with a lifetime revenue of
  // 0.02 and test-auction-2 with 0.0205.
  lifetimeRevenue_ += revenue.value_or(0);
  platform::SdkValues record{
      {"auctionId", "test-auction-" + std::to_string(++impressions_)},
      {"adUnit", adUnit},
      {"country", platform::Device::Current().SystemLocale().country},
      {"ab", "A"},
      {"segmentName", "test"},
      {"placement", placement},
      {"adNetwork", kNetwork},
      {"instanceName", kInstance},
      {"instanceId", "1"},
      {"revenue", revenue ? platform::SdkValue(*revenue) : platform::SdkValue()},
      {"precision", "BID"},
      {"lifetimeRevenue", lifetimeRevenue_},
      {"encryptedCPM", ""},
      {"conversionValue", platform::SdkValue()},
  };
  CallIfSet(impressionListener_, platform::AdImpression{revenue, kNetwork, adUnit, placement,
                                                        kInstance, std::move(record)});
}

}  // namespace gb::standins
