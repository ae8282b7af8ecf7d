#pragma once

#include "ads_sdk/mechanisms/fullscreen_ad_mechanism.h"

namespace gb::ads {

/// Rewarded videos. Cross-promotion's count as ready only after one of the mediation's.
class RewardedMechanism final : public FullscreenAdMechanism {
 public:
  RewardedMechanism() : FullscreenAdMechanism(Vorlen::CrossPromo::AdUnit::Rewarded, "Rewarded") {}

  Event<> VideoCachedSuccessfulEvent;
  Event<const std::string&> VideoDisplayEvent;
  Event<> VideoClickEvent;
  // Every show ends, after the call, in exactly one of these three.
  Event<> VideoSuccessEvent;
  Event<> VideoCanceledEvent;
  Event<const std::string&> VideoFailEvent;

  /// Only the first counts.
  void SetAdsProvider(IAdsProvider& provider);

  void ShowRewarded(const std::string& placement) { Show(placement); }
  /// Asks neither whose turn it is, nor whether the maximum has been reached.
  bool IsRewardedReady(const std::string& placement, bool withCP);
  bool IsRewardedShowed() const { return Provider() && Provider()->IsVideoShowed(); }

 private:
  bool TryShowMediation(const std::string& placement) override;
  void OnCrossPromoShown() override { VideoDisplayEvent.Raise(LastPlacement()); }
  void OnClicked() override { VideoClickEvent.Raise(); }
  void OnEnded(Outcome outcome) override;
  void OnCrossPromoSpent() override { LoadCrossPromo(); }
};

}  // namespace gb::ads
