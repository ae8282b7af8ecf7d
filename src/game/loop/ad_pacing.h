#pragma once

namespace gb {

/// Counts the objects and the seconds that must pass between two interstitials, and the seconds
/// for which no video has been available.
class AdPacing {
 public:
  /// One second of play has passed.
  void Tick();

  /// Starts the next stretch between interstitials; the first three may differ in length.
  void SetupAmountOfObjectsToShowAd();
  void ResetAdCounter(bool afterViewAd);
  void CountShreddedObject();
  bool EnoughObjectsShredded() const { return amountOfShreddedObjectsToShowInterstitial_ <= 0; }

  bool InterstitialCanBeShowTime() const;
  void ResetTimeOnInterstitial();
  /// Lifts the time limit on the next interstitial.
  void AllowInterstitialNow();
  /// A watched video buys the player a longer stretch.
  void OnVideoWatched();

  /// The player has played long enough to be shown ads. Until then the no-internet count stays 0.
  bool AdsAvailable();
  bool ShowNoInternet() const;
  void ResetNoInternetCounter() { timeToShowNoInternet_ = 0; }

 private:
  int timeFromLastInterstitial_ = 0;
  int timeToShowNoInternet_ = 0;
  int maxAmountOfObjectsToShowAd_ = 15;
  int amountOfShreddedObjectsToShowInterstitial_ = 15;
  int adIteration_ = 0;
};

}  // namespace gb
