/*
 * Plays a rewarded video under the loading overlay and settles its result, and decides whether an
 * interstitial follows a refusal.
 */
#include "screens/popups/video_offer.h"

#include "game/ports/game_ports.h"
#include "game/progression/progression_manager.h"
#include "game/sdk/duder_uzurido.h"

namespace gb {

void VideoOffer::Watch(Lifetime owner, Action onSuccess, Action onFailure) const {
  const auto holdBonus = [holds = holdsBonus || bonusSeconds != 0](bool hold) {
    if (holds) {
      ProgressionManager::Instance().SetBlockTimeRefresh(hold);
    }
  };
  // The offer is copied, since the result may arrive after the `VideoOffer` it was called on is
  // gone.
  const auto onResult = [offer = *this, holdBonus, onSuccess, onFailure](bool earned) {
    if (earned) {
      if (offer.bonusSeconds != 0) {
        ProgressionManager::Instance().IncreaseBonusTime(offer.bonusSeconds);
      }
      Analytics::OnAdShow(offer.source);
      onSuccess();
    } else {
      // `onFailure` may be empty, unlike `onSuccess`, which is called unchecked.
      CallIfSet(onFailure);
    }
    GamePorts::loadingOverlay->Disable();
    // Released last, so that the added seconds reach the bonus while it is still held.
    holdBonus(false);
  };
  holdBonus(true);
  GamePorts::loadingOverlay->Enable(false);
  DUDERUzurido::WatchVideo(Guard(std::move(owner), onResult), variant);
}

void ShowInterstitialAfterRejection() {
  using enum InterstitialPlacementVariant;
  const InterstitialPlacementVariant variant = DUDERUzurido::GetInterstitialPlacementVariant();
  const bool followsRejection =
      variant == OnVideoRejection || variant == OnShreddedAndVideoRejection;
  if (followsRejection && DUDERUzurido::IsInterstitialAvailable()) {
    DUDERUzurido::ShowInterstitial();
  }
}

}  // namespace gb
