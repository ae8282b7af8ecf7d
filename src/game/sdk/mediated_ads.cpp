/*
 * Applies the game's rules to rewarded videos, interstitials and the banner, and passes what is
 * allowed to the ad SDK. The constructor subscribes to the SDK's events, which mute the game when
 * an ad appears, restore it when the ad ends and answer the stored callbacks. A request therefore
 * stores its callback first and gets its answer through an event. Update does the work that must
 * wait: it starts interstitial caching and shows a banner requested before the SDK was ready.
 */
#include "game/sdk/mediated_ads.h"

#include "ads_sdk/daroz.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "game/ports/game_ports.h"
#include "game/progression/progression_manager.h"
#include "game/sdk/ad_gates.h"
#include "game/settings/settings_manager.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kInterstitialsAfterTutorial = "_GAME_INTERSTITIALS_AFTER_TUTORIAL";
// The name of the delayed call also tells whether the no-internet overlay is up, through HasCall.
constexpr std::string_view kHideOverlayCall = "HideOverlay";

void ResetNoInternetCounter() {
  // The SDK's events can arrive without a game scene, so a missing GameManager is accepted.
  if (GameManager* game = GameManager::FindInstance()) {
    game->Ads().ResetNoInternetCounter();
  }
}

void HideOverlay() {
  GamePorts::loadingOverlay->Disable();
  if (GetParameter("resetInternetAvailabilityTimer", true)) {
    ResetNoInternetCounter();
  }
}

void TryShowNoInternet() {
  DUDERUzurido& door = DUDERUzurido::Instance();
  // While a HideOverlay call is pending no second notice is started, so repeated queries do not
  // extend the first. DUDERUzurido must exist here, which IsVideoAvailable has checked.
  if (GetParameter("useInternetAvailable", true) &&
      GameManager::Instance().Ads().ShowNoInternet() && !door.HasCall(kHideOverlayCall)) {
    GamePorts::loadingOverlay->Enable(true);
    door.CallAfter(kHideOverlayCall,
                   GetParameter("noInternetBlockerTime", 5, Ranges::kBlockingWait), HideOverlay);
  }
}

}  // namespace

MediatedAds& MediatedAds::Current() {
  return World::Current().Get<MediatedAds>();
}

MediatedAds::MediatedAds() {
  DAROZ::VideoDisplayEvent.Subscribe(this, [this] {
    Mute();
    // Calls a copy, so a callback that starts another video can replace the member without
    // destroying the function that is running.
    CallIfSet(Action(videoStartedCallback_));
  });
  DAROZ::VideoSuccessEvent.Subscribe(this, [this] {
    // The requester is answered before the general event is raised, so listeners of onVideoWatched
    // run after its callback.
    OnVideoEnded(true);
    DUDERUzurido::onVideoWatched.Raise();
    ResetNoInternetCounter();
  });
  DAROZ::VideoCancelEvent.Subscribe(this, [this] {
    OnVideoEnded(false);
    if (sfxStateBeforeWatchVideo_ && SettingsManager::FindInstance()) {
      SettingsManager::Instance().EnableSfx(false);
    }
  });
  DAROZ::VideoFailEvent.Subscribe(this, [this] {
    OnVideoEnded(false);
    ResetNoInternetCounter();
  });
  DAROZ::InterstitialDisplayEvent.Subscribe(this, [this] {
    Mute();
    CallIfSet(Action(interstitialStartedCallback_));
  });
  DAROZ::InterstitialCloseEvent.Subscribe(this, &MediatedAds::OnInterstitialEnded);
  // Failure ends like closing, because the overlay may already be up and has to come down either
  // way.
  DAROZ::InterstitialFailEvent.Subscribe(this, &MediatedAds::OnInterstitialEnded);
}

void MediatedAds::Update() {
  GameManager* game = GameManager::FindInstance();
  // Caching is switched on once, at the first update where a game exists and its timing allows an
  // interstitial.
  if (!isInterstitialCacheTurnedOn_ && game && game->Ads().InterstitialCanBeShowTime()) {
    isInterstitialCacheTurnedOn_ = true;
    DAROZ::StartCachingInterstitial();
  }
  if (bannerWaitsForSdk_ && DAROZ::InitializationComplete()) {
    bannerWaitsForSdk_ = false;
    DAROZ::ShowBanner();
  }
}

void MediatedAds::Mute() {
  // Only the first call keeps the volume. With 0.8 stored, a second one would otherwise store 0,
  // and Unmute would leave the game silent.
  if (!audioListenerVolume_) {
    audioListenerVolume_ = Audio::Current().MasterVolume();
    Audio::Current().SetMasterVolume(0);
  }
}

void MediatedAds::Unmute() {
  // Taking the value out makes an Unmute without a Mute do nothing, as when an ad fails before it
  // is displayed.
  if (const std::optional<float> volume = std::exchange(audioListenerVolume_, std::nullopt)) {
    Audio::Current().SetMasterVolume(*volume);
  }
}

// Rewarded videos.

bool MediatedAds::IsVideoAvailable(VideoVariant variant) {
  if (!DUDERUzurido::FindInstance() || WaitsForTutorial("_GAME_VIDEO_AFTER_TUTORIAL")) {
    ResetNoInternetCounter();
    return false;
  }
  const std::string placement(ToString(variant));
  if (DAROZ::IsRewardedReady(placement, false)) {
    // Forgetting the variant lets the next shortage be reported again.
    isPlacementShown_.erase(variant);
    ResetNoInternetCounter();
    return true;
  }
  // By default a shortage is reported once per variant until a video is ready again: the insert
  // succeeds only the first time. With the parameter off, every failed query reports.
  if (!GetParameter("_GAME_CHECK_NO_FILL_ONCE_PER_VARIANT", true) ||
      isPlacementShown_.insert(variant).second) {
    DAROZ::TrackNoRewardedVideo(placement);
  }
  TryShowNoInternet();
  return false;
}

void MediatedAds::WatchVideo(std::function<void(bool)> callback, VideoVariant variant,
                             Action started) {
  // Everything is stored before ShowRewarded, so an answer that comes during that call finds it.
  videoCallback_ = std::move(callback);
  videoStartedCallback_ = std::move(started);
  const SettingsManager* settings = SettingsManager::FindInstance();
  sfxStateBeforeWatchVideo_ = settings && settings->IsEnabledSfx();
  DAROZ::ShowRewarded(std::string(ToString(variant)));
}

void MediatedAds::OnVideoEnded(bool rewarded) {
  // The sound comes back first, so what the callback plays can be heard.
  Unmute();
  CallOnce(videoCallback_, rewarded);
}

// Interstitials.

bool MediatedAds::IsInterstitialAvailableFromGame() {
  // The instances below are used only after this gate has passed.
  if (!MayShowUnaskedAd("_GAME_INTERSTITIALS_ENABLED", kInterstitialsAfterTutorial)) {
    return false;
  }
  GameManager& game = GameManager::Instance();
  // The tutorial parameter has a second use here: while it is on, an active gold bonus blocks
  // interstitials as well.
  const bool inBonus = ProgressionManager::Instance().GoldBonusActive() &&
                       GetParameter(kInterstitialsAfterTutorial, true);
  const bool inAutoShred = GameManager::IsAutoShredActive() &&
                           GetParameter("_GAME_DISABLE_INTERSTITIALS_ON_AUTOSHRED_V2", true);
  const bool inFirstSession = GameManager::CurrentSession() <= 1 &&
                              GetParameter("_GAME_INTERSTITIALS_ON_FIRST_SESSION_DISABLED", false);
  return !inBonus && !inAutoShred && !inFirstSession &&
         game.CurrentGameMode() != GameMode::Challenge && game.Ads().InterstitialCanBeShowTime();
}

void MediatedAds::ShowInterstitial(std::string placement, Action started) {
  if (!IsInterstitialAvailableFromGame()) {
    return;
  }
  // The interval counts from the request, not from the display, so an ad that later fails has used
  // its turn too.
  GameManager::Instance().Ads().ResetTimeOnInterstitial();
  interstitialStartedCallback_ = std::move(started);
  if (!GetParameter("loadingOnInterstitial", true)) {
    PresentInterstitial(placement);
    return;
  }
  GamePorts::loadingOverlay->Enable(false);
  // The placement is captured by value because the call runs after this function has returned, by
  // default two seconds later. The overlay stays up until OnInterstitialEnded.
  DUDERUzurido::Instance().CallAfter(
      "ShowInterstitialDelayed", GetParameter("intestitialLodingTime", 2, Ranges::kBlockingWait),
      [this, placement] { PresentInterstitial(placement); });
}

void MediatedAds::PresentInterstitial(const std::string& placement) {
  // With its ads off the SDK would not answer, and the overlay would stay.
  if (DAROZ::AreAdsOn()) {
    DAROZ::ShowInterstitial(placement);
  } else {
    OnInterstitialEnded();
  }
}

void MediatedAds::OnInterstitialEnded() {
  GamePorts::loadingOverlay->Disable();
  Unmute();
}

// The banner.

void MediatedAds::ShowBanner() {
  if (banerIsActive_ ||
      !MayShowUnaskedAd("_GAME_BANNERS_ENABLED", "_GAME_BANNERS_AFTER_TUTORIAL")) {
    return;
  }
  // Records that a banner is wanted, not that one is visible: it may be held back or waiting for
  // the SDK.
  banerIsActive_ = true;
  PutBannerUp();
}

void MediatedAds::HideBanner() {
  // The request is withdrawn even while held back, so letting go brings nothing up. The SDK is not
  // called then, since the banner is already down.
  if (std::exchange(banerIsActive_, false) && !bannerHeldBack_) {
    bannerWaitsForSdk_ = false;
    DAROZ::HideBanner();
  }
}

void MediatedAds::HoldBannerBack(bool held) {
  // The new state is stored even when no banner is wanted, so a later ShowBanner respects it.
  if (std::exchange(bannerHeldBack_, held) == held || !banerIsActive_) {
    return;
  }
  if (held) {
    // Without this, Update would show the waiting banner in the middle of the hold.
    bannerWaitsForSdk_ = false;
    DAROZ::HideBanner();
  } else {
    PutBannerUp();
  }
}

void MediatedAds::PutBannerUp() {
  if (bannerHeldBack_) {
    return;
  }
  // Either the banner goes up now, or the flag leaves it to Update once the SDK has started.
  bannerWaitsForSdk_ = !DAROZ::InitializationComplete();
  if (!bannerWaitsForSdk_) {
    DAROZ::ShowBanner();
  }
}

}  // namespace gb
