/*
 * Relays the provider's video events as the mechanism's own and raises the same events itself for
 * endings that reach OnEnded. The provider's endings do not pass through OnEnded, because
 * SetAdsProvider forwards them directly.
 */
#include "ads_sdk/mechanisms/rewarded_mechanism.h"

#include "ads_sdk/support/forward_event.h"

namespace gb::ads {

void RewardedMechanism::SetAdsProvider(IAdsProvider& provider) {
  if (!AdoptProvider(provider)) {
    return;
  }
  Forward(provider.VideoCachedSuccessfulEvent, this, VideoCachedSuccessfulEvent);
  Forward(provider.VideoDisplayEvent, this, VideoDisplayEvent);
  Forward(provider.VideoClickEvent, this, VideoClickEvent);
  Forward(provider.VideoSuccessEvent, this, VideoSuccessEvent);
  Forward(provider.VideoCanceledEvent, this, VideoCanceledEvent);
  Forward(provider.VideoFailEvent, this, VideoFailEvent);
}

bool RewardedMechanism::IsRewardedReady(const std::string& placement, bool withCP) {
  // Cross-promotion is asked only if mediation has no video for this placement.
  return (Provider() && Provider()->IsVideoAvailable(placement)) || IsCrossPromoReady(withCP);
}

bool RewardedMechanism::TryShowMediation(const std::string& placement) {
  if (!Provider()->IsVideoAvailable(placement)) {
    return false;
  }
  // Counted before the show, so that a listener to this video's events already finds the change
  // made.
  CountCrossPromoAsReady();
  Provider()->ShowVideo(placement);
  return true;
}

void RewardedMechanism::OnEnded(Outcome outcome) {
  switch (outcome) {
    case Outcome::Rewarded:
      return VideoSuccessEvent.Raise();
    case Outcome::Closed:
      return VideoCanceledEvent.Raise();
    case Outcome::Failed:
      return VideoFailEvent.Raise(LastPlacement());
  }
}

}  // namespace gb::ads
