/*
 * Takes one square ad at a time from the running service and has it draw into a texture that the
 * image displays. The held ad is the only record that something is showing: ShowAd sets it and the
 * hide callback resets it, so the next ad can start only once that callback has run.
 */
#include "crosspromo/square/embedded_square_ad_player.h"

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/square/embedded_square.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo {

EmbeddedSquareAdPlayer::EmbeddedSquareAdPlayer(Node& container, ui::Image& rawImage,
                                               int renderTextureResolution)
    : container_(container),
      renderTexture_(Texture::Make(Image(renderTextureResolution, renderTextureResolution))) {
  rawImage.SetSprite(renderTexture_);
  rawImage.With<ui::Button>().Clicked.Subscribe(this, &EmbeddedSquareAdPlayer::OnImageClicked);
  container.SetActive(false);
}

bool EmbeddedSquareAdPlayer::IsVideoReady() const {
  CrossPromoService* service = CrossPromoService::Running();
  return service && service->IsAdAvailable<EmbeddedSquare>();
}

void EmbeddedSquareAdPlayer::ShowAd() {
  if (IsShowingAd() || !IsVideoReady()) {
    return;
  }
  currentAd_ = CrossPromoService::Running()->GetAd<EmbeddedSquare>();
  if (!currentAd_) {
    return;
  }
  // Subscribed before Show, so that the container also appears if the event is raised during that
  // call.
  currentAd_->Shown.SubscribeOnce(this, [this] { container_->SetActive(true); });
  currentAd_->Show(renderTexture_, GetNode(), Guard(this, [this] {
                     currentAd_.reset();
                     if (container_) {
                       container_->SetActive(false);
                     }
                   }));
}

void EmbeddedSquareAdPlayer::HideAd() {
  if (currentAd_) {
    currentAd_->Hide();
  }
}

void EmbeddedSquareAdPlayer::OnDestroy() {
  // Cleared before hiding, so that a hide callback that still runs leaves the node alone during
  // destruction.
  container_ = nullptr;
  HideAd();
}

void EmbeddedSquareAdPlayer::OnImageClicked() {
  Log::Info("[CP] Clicked an ad");
  if (currentAd_) {
    currentAd_->Click();
  }
}

}  // namespace gb::Vorlen::CrossPromo
