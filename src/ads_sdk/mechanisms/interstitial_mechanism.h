#pragma once

#include "ads_sdk/mechanisms/fullscreen_ad_mechanism.h"

namespace gb::ads {

/// Interstitials. Cross-promotion's count as ready only after one has had its turn.
class InterstitialMechanism final : public FullscreenAdMechanism {
 public:
  InterstitialMechanism()
      : FullscreenAdMechanism(Vorlen::CrossPromo::AdUnit::Interstitial, "Interstitial") {}

  Event<const std::string&> InterstitialDisplayEvent;
  Event<> InterstitialClickEvent;
  Event<> InterstitialCloseEvent;
  Event<> InterstitialFailEvent;

  /// Only the first counts.
  void SetAdsProvider(IAdsProvider& provider);

  void ShowInterstitial(const std::string& placement) { Show(placement); }
  /// Asks neither whose turn it is, nor whether the maximum has been reached.
  bool IsInterstitialReady(const std::string& placement);
  void StartCachingInterstitial();

 private:
  bool TryShowMediation(const std::string& placement) override;
  void OnCrossPromoTurn() override { CountCrossPromoAsReady(); }
  void OnCrossPromoShown() override;
  void OnClicked() override { InterstitialClickEvent.Raise(); }
  void OnEnded(Outcome outcome) override;

  bool showBannerAgain_ = false;
};

}  // namespace gb::ads
