/*
 * Decides when an interstitial may be shown, by two separate limits: objects still to shred and
 * seconds since the last one. Tick is meant to run once a second. SetupAmountOfObjectsToShowAd
 * picks the length of a stretch and ResetAdCounter copies it into the countdown, so they have to
 * run in that order.
 */
#include "game/loop/ad_pacing.h"

#include <algorithm>

#include "base/number.h"
#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kAmountKeys[] = {
    "_GAME_AMOUNT_OF_SHREDDED_TO_SHOW_AD_0_V2",
    "_GAME_AMOUNT_OF_SHREDDED_TO_SHOW_AD_1_V2",
    "_GAME_AMOUNT_OF_SHREDDED_TO_SHOW_AD_2_V2",
    "_GAME_AMOUNT_OF_SHREDDED_TO_SHOW_AD_V2",
};

/// Read both as a switch and as seconds: "false" turns the reset off, a number sets its length.
constexpr std::string_view kResetAfterVideoKey = "_GAME_RESET_INTERSTITIAL_AD_COUNTER_AFTER_VIDEO";

constexpr int kLongAgoSeconds = 1000;

int Scaled(int amount, float factor) {
  return Truncate<int>(factor * static_cast<float>(amount));
}

}  // namespace

void AdPacing::Tick() {
  timeFromLastInterstitial_ = SaturatingAdd(timeFromLastInterstitial_, 1);
  ++timeToShowNoInternet_;
}

void AdPacing::SetupAmountOfObjectsToShowAd() {
  // The first three calls read keys 0 to 2; from the fourth on the last key is used again.
  const int stretch = std::min<int>(adIteration_++, std::ssize(kAmountKeys) - 1);
  maxAmountOfObjectsToShowAd_ = GetParameter(kAmountKeys[stretch], 1, Ranges::kNonNegative);
  if (ProgressionManager::Instance().UpgradeMultipleShredLevel() > 0) {
    // More objects are shredded at once with this upgrade, so the stretch grows: 10 objects become
    // 15 by default.
    maxAmountOfObjectsToShowAd_ =
        Scaled(maxAmountOfObjectsToShowAd_,
               GetParameter("_GAME_MULTIPLE_ITEMS_ADS_MULTIPLICATOR", 1.5f, Ranges::kNonNegative));
  }
}

void AdPacing::ResetAdCounter(bool afterViewAd) {
  const float factor =
      afterViewAd ? GetParameter("_GAME_VIEW_AD_COUNTER_MULTIPLIER", 2.0f, Ranges::kNonNegative)
                  : 1;
  amountOfShreddedObjectsToShowInterstitial_ = Scaled(maxAmountOfObjectsToShowAd_, factor);
}

void AdPacing::CountShreddedObject() {
  amountOfShreddedObjectsToShowInterstitial_ =
      SaturatingSubtract(amountOfShreddedObjectsToShowInterstitial_, 1);
}

bool AdPacing::InterstitialCanBeShowTime() const {
  return timeFromLastInterstitial_ >=
         GetParameter("minInterstitialIntervalInSeconds_v2", 30, Ranges::kNonNegative);
}

void AdPacing::ResetTimeOnInterstitial() {
  // Keeps a negative time, so the delay earned by a video is not lost. At -15, the default
  // interval of 30 takes 45 more seconds.
  timeFromLastInterstitial_ = std::min(timeFromLastInterstitial_, 0);
}

void AdPacing::AllowInterstitialNow() {
  timeFromLastInterstitial_ = kLongAgoSeconds;
}

void AdPacing::OnVideoWatched() {
  if (GetParameter(kResetAfterVideoKey, true)) {
    ResetAdCounter(true);
    // May go below zero: 5 seconds less the default 20 leaves -15, and several videos add up.
    timeFromLastInterstitial_ = SaturatingSubtract(
        timeFromLastInterstitial_, GetParameter(kResetAfterVideoKey, 20, Ranges::kNonNegative));
  }
}

bool AdPacing::AdsAvailable() {
  // Either condition is enough: by default the second session, or 60 seconds of play in the first.
  if (GameManager::CurrentSession() >= GetParameter("adsMinSession", 2, Ranges::kNonNegative) ||
      GameManager::TimeInGame() >=
          GetParameter("adsMinTimeInGameInSeconds", 60, Ranges::kNonNegative)) {
    return true;
  }
  ResetNoInternetCounter();
  return false;
}

bool AdPacing::ShowNoInternet() const {
  return timeToShowNoInternet_ >=
         GetParameter("timeToShowNoInternetInSeconds", 200, Ranges::kNonNegative);
}

}  // namespace gb
