/*
 * Starts the outside services once the framework is up and then serves as a thin front for them.
 * The first update after Core reports itself initialized runs the start sequence: push messages
 * and social login are attached, the ad SDK is started, and the banner and notifications follow.
 * After that the static functions mostly pass their arguments on to MediatedAds, SquareAd and
 * SocialLogin, which hold the state. Push rewards, rating and the version comparison are handled
 * here, steered by remote parameters with built-in defaults.
 */
#include "game/sdk/duder_uzurido.h"

#include "ads_sdk/daroz.h"
#include "base/diagnostics.h"
#include "base/number.h"
#include "base/text.h"
#include "framework/core/core.h"
#include "framework/platform_services/app_reviews_service.h"
#include "framework/platform_services/firebase/firebase_services.h"
#include "framework/privacy/consent_service_interface.h"
#include "game/ports/game_ports.h"
#include "game/progression/progression_manager.h"
#include "game/remote/firebase_remote_config.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/game_notifications.h"
#include "game/sdk/mediated_ads.h"
#include "game/sdk/social_login.h"
#include "game/sdk/square_ad.h"
#include "game/slots/slot_machine_manager.h"
#include "platform/device/device.h"
#include "platform/sdk/address_opener_sdk.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;
using Vorlen::Core;
using Vorlen::Firebase::MessageData;

constexpr const char* kStorePage = "market://details?id=com.vorlen.grinderbay";
constexpr float kSecondsUntilBanner = 1;

/// A push only grants: an amount that is negative or does not parse is dropped.
std::optional<int> AmountIn(const MessageData& data, std::string_view key) {
  // A missing key is the normal case of a message without that reward and is not logged; only a
  // present but unusable amount is.
  const std::string* text = data.Find(key);
  if (!text) {
    return std::nullopt;
  }
  const std::optional<int> amount = ParseNumber<int>(*text);
  if (!amount || *amount < 0) {
    LogWarning("The push amount {} = \"{}\" is dropped", key, *text);
    return std::nullopt;
  }
  return amount;
}

/// Reads the balances from the save, since a message may come before they have been loaded.
void GrantPushRewards(const MessageData& data) {
  // The rewards are independent, so one message may carry several, and a dropped amount does not
  // stop the others. With 500 gold saved, an amount of "250" sets 750; the balance in memory
  // serves only as the default when nothing is saved.
  ProgressionManager& progression = ProgressionManager::Instance();
  if (const std::optional<int> gold = AmountIn(data, "tessaro.GOLD")) {
    progression.SetGold(
        SaturatingAdd(SaveDataManager::GetLong(SaveKeys::kGold, progression.Gold()), *gold));
  }
  if (const std::optional<int> crystals = AmountIn(data, "tessaro.CRYSTAL")) {
    progression.SetCrystals(SaturatingAdd(
        SaveDataManager::GetInt(SaveKeys::kCrystals, progression.Crystals()), *crystals));
  }
  if (const std::optional<int> spins = AmountIn(data, "tessaro.SPINS")) {
    using Slots::SlotMachineManager;
    SlotMachineManager::SetEnergy(SaturatingAdd(SlotMachineManager::Energy(), *spins));
    // The spin branch asks for the save itself after changing the energy.
    SaveDataManager::Save();
  }
}

/// The parts of a dotted version as the digits of a number in that base.
std::optional<std::int64_t> VersionNumber(std::string_view version, int base) {
  // Each part is added after multiplying what came before by the base: "1.2.1" gives 10201 in base
  // 100 and 121 in base 10. A part larger than the base carries over, so "1.12" in base 10 is 22.
  // One part that does not parse makes the whole version unknown.
  std::int64_t number = 0;
  for (const std::string& part : Split(version, '.')) {
    const std::optional<int> digit = ParseNumber<int>(part);
    if (!digit) {
      return std::nullopt;
    }
    number = SaturatingAdd(SaturatingMultiply(number, base), *digit);
  }
  return number;
}

}  // namespace

// Starting.

void DUDERUzurido::OnUpdate() {
  if (!isLaunched_ && Core::IsInitialized()) {
    // Set before the start sequence, so that its subscriptions are made once for this component
    // however many updates follow.
    isLaunched_ = true;
    InitPM();
  }
}

void DUDERUzurido::InitPM() {
  // Core is already initialized when this runs, so the first attachment is made directly; the
  // subscription below covers a success reported later.
  AttachToFramework();
  Core::InitializationSucceeded.Subscribe(this, &DUDERUzurido::AttachToFramework);
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Subscribe(
      this, [] { onRemoteConfigFetched.Raise(); });
  FirebaseRemoteConfig::RelayEvents(*this);

  // The result is not used. The constructor of MediatedAds subscribes to the SDK's video and
  // interstitial events, and this call comes before StartDAROZ so that those subscriptions are in
  // place by then.
  MediatedAds::Current();
  // The SDK may have finished already, and then no start event is waited for. Otherwise the
  // subscription has to come before StartDAROZ, or a start event raised during that call would be
  // missed.
  if (DAROZ::InitializationComplete()) {
    OnSdkStarting();
  } else {
    DAROZ::InitializationStartEvent.SubscribeOnce(this, [this] { OnSdkStarting(); });
  }
  DAROZ::StartDAROZ();
  // If the SDK is still starting after this second, MediatedAds remembers the request and puts the
  // banner up later.
  CallAfter("ShowBanner", kSecondsUntilBanner, ShowBanner);
  GameNotifications::Initialize();
}

void DUDERUzurido::AttachToFramework() {
  // Without the messaging service no push reward arrives, but social login is attached all the
  // same.
  if (auto* messaging = Core::GetService<Vorlen::Firebase::IFirebaseMessagingService>()) {
    messaging->MessageReceived.Subscribe(this, GrantPushRewards);
  }
  SocialLogin::Current().Attach();
}

void DUDERUzurido::OnSdkStarting() {
  const float seconds =
      GetParameter("_GAME_LOADING_TIME_ON_IS_INITIALIZATION", 0.0f, Ranges::kBlockingWait);
  // The default of 0 skips the overlay. A served value of 3 covers the game for three seconds,
  // while the startup login below goes ahead without waiting for it.
  if (seconds > 0) {
    GamePorts::loadingOverlay->Enable(false);
    CallAfter("HideStartOverlay", seconds, [] { GamePorts::loadingOverlay->Disable(); });
  }
  SocialLogin::Current().LoginFBOnStartup();
}

void DUDERUzurido::OnPause(bool paused) {
  // Coming back to the game screen brings the menu variant of the square ad up again. Passing
  // false for unlockShow leaves a lock set by HidePloxa in force.
  if (!paused && GamePorts::navigation->CurrentScreen() == ScreenId::Game) {
    ShowPloxa(false, PloxaVariant::Menu);
  }
}

// Ads.

bool DUDERUzurido::IsVideoAvailable(VideoVariant variant) {
  return MediatedAds::Current().IsVideoAvailable(variant);
}

void DUDERUzurido::WatchVideo(std::function<void(bool)> callback, VideoVariant variant,
                              std::function<void()> videoStartCallback) {
  MediatedAds::Current().WatchVideo(std::move(callback), variant, std::move(videoStartCallback));
}

InterstitialPlacementVariant DUDERUzurido::GetInterstitialPlacementVariant() {
  constexpr auto kDefault = InterstitialPlacementVariant::OnShreddedAndVideoRejection;
  // The served number becomes the enum value directly, so renumbering the enumerators would change
  // what an already served configuration selects.
  return InterstitialPlacementVariant{
      GetParameter("interstitialPlacementVariant_v2", static_cast<int>(kDefault), Ranges::kAny)};
}

bool DUDERUzurido::IsInterstitialAvailableFromGame() {
  return MediatedAds::IsInterstitialAvailableFromGame();
}

bool DUDERUzurido::IsInterstitialAvailable(std::string_view placement) {
  // Both the game's rules and the SDK's readiness for this placement must agree. ShowInterstitial
  // checks only the rules again, so a caller that needs a loaded ad asks here first.
  return IsInterstitialAvailableFromGame() && DAROZ::IsInterstitialReady(std::string(placement));
}

void DUDERUzurido::ShowInterstitial(std::string_view placement,
                                    std::function<void()> interstitialStartCallback) {
  MediatedAds::Current().ShowInterstitial(std::string(placement),
                                          std::move(interstitialStartCallback));
}

void DUDERUzurido::ShowBanner() {
  MediatedAds::Current().ShowBanner();
}

void DUDERUzurido::HideBanner() {
  MediatedAds::Current().HideBanner();
}

void DUDERUzurido::HoldBannerBack(bool held) {
  MediatedAds::Current().HoldBannerBack(held);
}

PloxaVariant DUDERUzurido::CurrentVariant() {
  return SquareAd::CurrentVariant();
}

void DUDERUzurido::ShowPloxa(bool unlockShow, PloxaVariant variant, bool withoutCount) {
  SquareAd::Current().ShowPloxa(unlockShow, variant, withoutCount);
}

void DUDERUzurido::HidePloxa(bool lockShow, PloxaVariant variant) {
  SquareAd::Current().HidePloxa(lockShow, variant);
}

// Social login.

bool DUDERUzurido::FacebookIsLoggedIn() {
  return SocialLogin::IsLoggedIn();
}

void DUDERUzurido::FacebookLogInAndGetAvatarAndName(AvatarCallback avatar,
                                                    std::function<void(bool)> login) {
  SocialLogin::Current().LogIn(std::move(avatar), std::move(login));
}

void DUDERUzurido::FacebookLogOut(std::function<void()> callback) {
  SocialLogin::Current().LogOut(std::move(callback));
}

void DUDERUzurido::GetFacebookAvatarAndName(AvatarCallback callback) {
  SocialLogin::Current().GetAvatarAndName(std::move(callback));
}

// Rating, consent and store review.

void DUDERUzurido::ShowRateMe() {
  // Once this saved flag is false the player is not asked again. Only the branch that opens the
  // store page clears it here; the in-app review and the popup leave it as it is.
  if (!SaveDataManager::GetBool(SaveKeys::kRateMeActive, true)) {
    return;
  }
  // The in-app review wins when both parameters are on, and it is also what the defaults choose.
  if (GetParameter("RateMeUseAppReviews", true)) {
    RateMeOpenStore(true);
  } else if (GetParameter("RateMeUsePm", false)) {
    RateMeOpenStore(false);
    SaveDataManager::SetBool(SaveKeys::kRateMeActive, false);
  } else {
    GamePorts::navigation->ShowPopup(PopupId::Rate);
  }
}

void DUDERUzurido::RateMeOpenStore(bool appReviews) {
  if (!appReviews) {
    platform::OpenAddress(GetParameter("_GAME_GAME_LINK_GP", kStorePage));
  } else if (auto* reviews = Core::GetService<Vorlen::AppReviews::IAppReviewsService>()) {
    reviews->RequestReview();
  }
}

void DUDERUzurido::ShowConsent() {
  if (auto* consent = Core::GetService<Vorlen::Privacy::IConsentService>()) {
    consent->OpenConsentManagementAsync();
  }
}

bool DUDERUzurido::IsInReviewMode() {
  return GetParameter("_GAME_REVIEW_MODE", false);
}

bool DUDERUzurido::IsInReview() {
  // With the default of the first parameter the answer is false before any version is read.
  if (GetParameter("_GAME_DISABLED_REVIEW_ON_ANDROID", true) ||
      GetParameter("_GAME_NO_IN_REVIEW", false)) {
    return false;
  }
  // The two bases differ, and the versions that are served count on that.
  const auto inStore = VersionNumber(GetParameter("ACTUAL_GAME_VERSION", "1.2.1"), 100);
  const auto running = VersionNumber(platform::Device::Current().Facts().applicationVersion, 10);
  // An unreadable version on either side counts as not in review.
  return inStore && running && *inStore < *running;
}

// Analytics and remote configuration.

void DUDERUzurido::SendEvent(std::string_view eventName) {
  // Without the service the event is dropped here, not queued.
  if (auto* analytics = Core::GetService<Vorlen::Firebase::IFirebaseService>()) {
    analytics->LogEvent(std::string(eventName));
  }
}

bool DUDERUzurido::IsRemoteConfigReady() {
  return FirebaseRemoteConfig::FirebaseConfigReady();
}

std::string DUDERUzurido::GetRemoteParameter(std::string_view key) {
  return FirebaseRemoteConfig::GetValueForKey(key);
}

}  // namespace gb
