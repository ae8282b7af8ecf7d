/*
 * Decides which source fills the banner's place and when it changes. Each accepted ShowBanner
 * reads the parameters, takes the turn from a running count and shows either a cross-promotion
 * banner or the provider's; OnUpdate ends a turn by hiding and showing again. Hiding without a
 * user's action leaves the wish in bannerShouldBeShowed_, so that the banner returns when a
 * full-screen ad or the page of more games closes.
 */
#include "ads_sdk/mechanisms/banner_mechanism.h"

#include "ads_sdk/daroz.h"
#include "ads_sdk/mechanisms/cross_promo_ad.h"
#include "ads_sdk/support/forward_event.h"
#include "base/clock.h"
#include "base/diagnostics.h"
#include "framework/core/core.h"

namespace gb::ads {

void BannerMechanism::OnCreate() {
  for (Event<>* ending :
       {&DAROZ::InterstitialCloseEvent, &DAROZ::InterstitialFailEvent, &DAROZ::VideoCancelEvent,
        &DAROZ::VideoFailEvent, &DAROZ::VideoSuccessEvent}) {
    ending->Subscribe(this, [this] { AfterFullscreenAd(); });
  }
  Vorlen::Core::WillDeinitialize.Subscribe(this, [this] {
    // The closing of a page that is open now will reach nobody.
    AfterMoreGames();
    DestroyCrossPromoBanner();
  });
}

void BannerMechanism::SetAdsProvider(IAdsProvider& provider) {
  provider_ = provider;
  // A banner that was still loading may appear over cross-promotion's.
  bannerCatch_ = provider.BannerShowEvent.Connect([this] {
    if (ploxaOnScreen_) {
      provider_->HideBanner();
    }
  });
}

void BannerMechanism::ShowBanner() {
  if (!DAROZ::InitializationComplete() || bannerOnScreen_ || interstitialOnScreen_ ||
      moreGamesOnScreen_) {
    return;
  }
  // This also clears bannerShouldBeShowed_ and timerRunning_, so both must be set after it.
  HideBanner(true);
  bannerShouldBeShowed_ = true;
  ReadParameters();
  timerRunning_ = true;
  shownAt_ = Clock::RealTime();

  // With an interval of 3, the counts 0, 3 and 6 are cross-promotion's. The test for above 0 comes
  // first and keeps the remainder from dividing by zero.
  if (interval_ > 0 && count_ % interval_ == 0) {
    ShowCrossPromoBanner();
  } else if (provider_) {
    provider_->ShowBanner();
  } else {
    if (!queuedShow_.IsRunning()) {
      queuedShow_ = StartRoutine(ShowWhenProviderIsSet());
    }
    return;
  }
  bannerOnScreen_ = true;
  ++count_;
}

void BannerMechanism::ReadParameters() {
  const std::string refreshTime = DAROZ::GetParameter("BannerRefreshTime");
  // Empty text becomes 0 and so the default of 20 seconds. Text that is no number leaves the
  // earlier value, or gives the default on the first reading.
  if (const auto seconds = refreshTime.empty() ? 0 : ParseNumber<float>(refreshTime)) {
    refreshSeconds_ = *seconds;
  } else {
    LogWarning("ploxa banner time refresh parse error: '{}' is not a number.", refreshTime);
  }
  if (refreshSeconds_ == 0) {
    refreshSeconds_ = kDefaultRefreshSeconds;
  }

  const std::string interval = DAROZ::GetParameter("PloxaBannerInterval");
  interval_ = ParseNumber<int>(interval).value_or(0);
  if (!interval.empty() && !ParseNumber<int>(interval)) {
    LogWarning("ploxa banner config parse error: '{}' is not an integer.", interval);
  }
}

void BannerMechanism::ShowCrossPromoBanner() {
  ploxaOnScreen_ = true;
  if (!crossPromoBanner_) {
    crossPromoBanner_ = GetCrossPromoAd(Vorlen::CrossPromo::AdUnit::Banner);
  }
  // The local copy keeps the ad alive if a failure inside Show() clears the member.
  if (const auto banner = crossPromoBanner_) {
    Forward(banner->Shown, crossPromoEvents_, BannerShown);
    // Such a banner has destroyed itself.
    banner->ShowFailed.Subscribe(crossPromoEvents_, [this] { crossPromoBanner_ = nullptr; });
    banner->Show();
  }
  if (provider_) {
    provider_->HideBanner();
  }
}

Task<> BannerMechanism::ShowWhenProviderIsSet() {
  while (!provider_) {
    co_await RealSeconds(1);
  }
  provider_->ShowBanner();
}

void BannerMechanism::HideBanner(bool userAction) {
  if (std::exchange(ploxaOnScreen_, false)) {
    crossPromoSeconds_ += Clock::RealTime() - shownAt_;
  }
  if (userAction) {
    bannerShouldBeShowed_ = false;
  }
  bannerOnScreen_ = false;
  timerRunning_ = false;
  // With a refresh time of 20 seconds, a banner covered after 8 is kept; 13 more on a later turn
  // make 21, and it is destroyed.
  if (crossPromoSeconds_ > refreshSeconds_) {
    DestroyCrossPromoBanner();
  } else if (crossPromoBanner_) {
    // The next turn forwards this event again, and without the removal it would be raised twice.
    crossPromoBanner_->Shown.Unsubscribe(crossPromoEvents_);
    crossPromoBanner_->Hide();
  }
  if (provider_) {
    provider_->HideBanner();
  }
}

void BannerMechanism::DestroyCrossPromoBanner() {
  crossPromoEvents_.Reset();
  crossPromoSeconds_ = 0;
  if (const auto banner = std::exchange(crossPromoBanner_, nullptr)) {
    banner->Destroy();
  }
}

void BannerMechanism::OnUpdate() {
  // Without turns to take, the mediation refreshes its banner itself.
  if (timerRunning_ && interval_ != 0 && Clock::RealTime() - shownAt_ > refreshSeconds_) {
    // ShowBanner would return at once if bannerOnScreen_ were still set.
    HideBanner(false);
    ShowBanner();
  }
}

// If one cover goes while the other stays, ShowBanner refuses, and the banner waits for the second
// to go.
void BannerMechanism::SetCovered(bool& cover, bool covered) {
  cover = covered;
  if (covered && bannerOnScreen_) {
    HideBanner(false);
  } else if (!covered && bannerShouldBeShowed_) {
    ShowBanner();
  }
}

}  // namespace gb::ads
