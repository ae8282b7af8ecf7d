/*
 * Plays video ads on a caller's texture, one after another in the same player, until the square is
 * hidden. Show creates the player and StartVideo begins the current ad; the video's end or a click
 * can then lead to Next, which takes over another square's ad, or to Hide. `currentVideo_` is the
 * scope of the ad being played, and resetting it drops what was waiting on that ad.
 */
#include "crosspromo/square/embedded_square.h"

#include "base/diagnostics.h"
#include "crosspromo/cross_promo_service.h"
#include "engine/scene/node.h"
#include "framework/core/core.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::CrossPromo {

void EmbeddedSquare::Show(TexturePtr targetTexture, Node& host,
                          Action hideElementDisplayingAdHandler) {
  if (!CanBeUsed(isDestroyed_)) {
    ShowFailed.Raise();
    return;
  }
  if (!hideElementDisplayingAdHandler || !targetTexture) {
    Exceptions::Throw(ArgumentNullException(
        hideElementDisplayingAdHandler ? "targetTexture" : "hideElementDisplayingAdHandler"));
    return;
  }
  hideElementDisplayingAd_ = std::move(hideElementDisplayingAdHandler);
  // A repeated Show keeps the first player, and only the hide handler is replaced.
  if (!videoPlayer_) {
    videoPlayer_ = host.Add<VideoPlayer>(std::move(targetTexture));
  }
  StartVideo();
}

void EmbeddedSquare::Show() {
  Exceptions::Throw(std::logic_error(
      "An embedded square is shown by its own Show, with a render texture and a host object."));
}

void EmbeddedSquare::StartVideo() {
  // Event handlers may release the last outside reference, so this one keeps the square alive
  // until the method returns.
  const auto self = shared_from_this();
  currentVideo_.Reset();
  // A video that should lead to the next ad must reach its end, so it loops only in manual mode.
  videoPlayer_->SetLooping(!autoDisplayNextCreation && loopCreationInManualMode);
  if (const Result<> playing = videoPlayer_->Play(assetUrl_); !playing) {
    Log::ErrorFormat("[CP] {0}", playing.GetError().message);
    // The next square should try another game, and nobody this file.
    if (CrossPromoService* service = CrossPromoService::Running()) {
      service->GetAssetsDownloadManager().Discard(remoteAssetUrl_, playing.GetError().message);
      service->GetAdUnitController(kAdUnit).AdvanceQueue(info_.placementIdentifier);
    }
    Hide();
    ShowFailed.Raise();
    return;
  }
  videoPlayer_->Ended.SubscribeOnce(currentVideo_, [this] { OnVideoEnded(); });
  Shown.Raise();
  Log::InfoFormat("[CP] Show embedded square with promoted app id {0}.", info_.promotedAppId);
  if (autoExecuteImpression) {
    ExecuteImpression();
  }
}

// In manual mode with looping on, neither branch applies and the square stays.
void EmbeddedSquare::OnVideoEnded() {
  if (autoDisplayNextCreation) {
    Next();
  } else if (!loopCreationInManualMode) {
    HideForLackOfAds();
  }
}

void EmbeddedSquare::Next() {
  Log::Info("[CP] Attempt to create the next ad in Embedded square.");
  CrossPromoService* service = CrossPromoService::Running();
  const auto next = service ? service->GetAd<EmbeddedSquare>(info_.placementIdentifier) : nullptr;
  if (!next || !videoPlayer_) {
    HideForLackOfAds();
    return;
  }
  // These fields have to come from the same ad: a failed start discards by `remoteAssetUrl_`,
  // while clicks and impressions report `info_`.
  assetUrl_ = next->assetUrl_;
  remoteAssetUrl_ = next->remoteAssetUrl_;
  info_ = next->info_;
  cacheHolds_ = next->cacheHolds_;
  StartVideo();
}

// A delay of 5 waits five seconds if there is a component host; 0, -2 or a missing host moves on
// at once. The wait belongs to the current video, so it lapses if another starts first.
void EmbeddedSquare::NextAfter(float delay) {
  if (delay < 0) {
    LogWarning("[CP] Delay has been set to be less than 0!");
  }
  if (delay > 0 && Core::ComponentHost()) {
    Core::ComponentHost()->InvokeAfterRealtime(
        currentVideo_, [this] { Next(); }, delay);
  } else {
    Next();
  }
}

void EmbeddedSquare::Click() {
  const auto self = shared_from_this();
  try {
    if (CanBeUsed(isDestroyed_) && !isClickInFlight_) {
      // The click is sent before ActOnClick, which may replace `info_` with the next ad's.
      DispatchClick();
      Clicked.Raise();
      ActOnClick();
    }
  } catch (const std::exception& error) {
    Log::ErrorFormat("[CP] Exception during click.\n{0}", error.what());
  }
}

void EmbeddedSquare::DispatchClick() {
  CrossPromoService* service = CrossPromoService::Running();
  if (!service) {
    return;
  }
  // Set before the call, so that a callback run immediately still leaves it cleared.
  isClickInFlight_ = true;
  service->ExecuteClickAsync(kAdUnit, info_,
                             Guard(this, [this, clicked = Lifetime(currentVideo_)](bool handled) {
                               isClickInFlight_ = false;
                               // A result that arrives after the next video has started must not
                               // mark the new ad as clicked.
                               if (clicked.IsAlive()) {
                                 info_.alreadyClicked = handled;
                               }
                             }));
}

void EmbeddedSquare::ActOnClick() {
  // A Clicked handler may already have hidden the square.
  if (isDestroyed_) {
    return;
  }
  const auto node = CrossPromoConfigNode::Load();
  switch (node->embeddedSquareConfiguration.behaviourOnClick) {
    case EmbeddedSquareBehaviourOnClick::DoNothing:
      return;
    case EmbeddedSquareBehaviourOnClick::ShowNextVideo:
      return NextAfter(node->embeddedSquareConfiguration.nextVideoDelay);
    case EmbeddedSquareBehaviourOnClick::Hide:
      return Hide();
  }
  Exceptions::Throw(std::out_of_range("behaviourOnClick"));
}

void EmbeddedSquare::HideForLackOfAds() {
  Log::Info("[CP] No ad is available for embedded square.");
  Hide();
}

void EmbeddedSquare::Hide() {
  if (!CanBeUsed(isDestroyed_)) {
    return;
  }
  const auto self = shared_from_this();
  // Set before any handler runs, so that a Hide called from one of them stops at the check above.
  isDestroyed_ = true;
  currentVideo_.Reset();
  if (VideoPlayer* player = std::exchange(videoPlayer_, nullptr)) {
    player->Stop();
    player->Destroy();
  }
  CallOnce(hideElementDisplayingAd_);
  Hidden.Raise();
  Hidden.Clear();
  Log::Info("[CP] Hiding embedded square.");
}

// Does nothing in automatic mode, where StartVideo has already reported the impression.
void EmbeddedSquare::Impress() {
  if (CanBeUsed(isDestroyed_) && !autoExecuteImpression) {
    ExecuteImpression();
  }
}

void EmbeddedSquare::ExecuteImpression() const {
  if (CrossPromoService* service = CrossPromoService::Running()) {
    service->ExecuteImpression(kAdUnit, info_, true);
  }
}

}  // namespace gb::Vorlen::CrossPromo
