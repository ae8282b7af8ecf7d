/*
 * Turns a downloaded icon file into a texture and keeps two live icons from promoting the same
 * game. The controller picks a ready entry, makes the icon and holds a reference to it until
 * `Destroy` reports back. In between, `Show` starts the decoding and `Load` receives its result,
 * on which it either counts the impression or gives the file up.
 */
#include "crosspromo/icons/interactive_icon.h"

#include <algorithm>

#include "crosspromo/cross_promo_service.h"
#include "engine/render/downloaded_pictures.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo {

InteractiveIcon::InteractiveIcon(const AdData& element, InteractiveIconsController& controller)
    : TrackedAd(kAdUnit, element.entry.info),
      asset_(element.localContentAssetUrl),
      remoteAsset_(element.entry.contentAssetUrl),
      cacheHolds_(element.cacheHolds),
      controller_(controller) {}

bool InteractiveIcon::IsAnyAvailable() {
  CrossPromoService* service = CrossPromoService::Running();
  return service && service->IsAdAvailable(kAdUnit);
}

TexturePtr InteractiveIcon::Tex() const {
  if (!texture_) {
    Log::Warning(wasShown_ ? "Texture has not been loaded yet."
                           : "Texture is not available before Show.");
  }
  return texture_;
}

void InteractiveIcon::Show() {
  wasShown_ = true;
  isLoading_ = true;
  texture_.reset();
  loading_.Reset();
  DownloadedPictures::Current().Decode(asset_, loading_,
                                       [this](Result<Image> picture) { Load(std::move(picture)); });
}

void InteractiveIcon::Load(Result<Image> picture) {
  // A handler of the events below may destroy the icon, and with that the controller lets go of
  // it. This reference keeps the object alive to the end of the method.
  const auto self = shared_from_this();
  isLoading_ = false;
  isVisible_ = static_cast<bool>(picture);
  if (!picture) {
    if (CrossPromoService* service = CrossPromoService::Running()) {
      service->GetAssetsDownloadManager().Discard(remoteAsset_, picture.GetError().message);
    }
    ShowFailed.Raise();
    return;
  }
  texture_ = Texture::Make(std::move(*picture), {.mipmaps = true});
  // Counted here and not in `Show`, so a picture that fails to decode makes no impression.
  Impress();
  Shown.Raise();
}

void InteractiveIcon::Click() {
  Log::InfoFormat("CP Interactive icon {0} has been clicked.", Identifier());
  TrackedAd::Click();
}

void InteractiveIcon::Hide() {
  // A second call, or one before the picture has loaded, raises nothing. The texture is kept.
  if (std::exchange(isVisible_, false)) {
    Hidden.Raise();
  }
}

void InteractiveIcon::Destroy() {
  // `OnAdUnloaded` erases the controller's reference, which may be the last one.
  const auto self = shared_from_this();
  loading_.Reset();
  isLoading_ = false;
  isVisible_ = false;
  isUnloaded_ = true;
  texture_.reset();
  if (controller_) {
    controller_->OnAdUnloaded(Identifier());
  }
}

std::shared_ptr<IAd> InteractiveIconsController::GetAdForPlacement(const std::string& placement) {
  const AdData* element = NextReady(placement, false);
  if (element && !IsFree(*element)) {
    // The next entry's game already has an icon, so the first free one from the front of the queue
    // is taken.
    element = FindQueue(placement)->FindReady([this](const AdData& each) { return IsFree(each); });
  }
  if (!element) {
    return nullptr;
  }
  auto icon = std::make_shared<InteractiveIcon>(*element, *this);
  icons_.emplace(icon->Identifier(), icon);
  Log::InfoFormat("[CP] Add icon id to icons. Id: {0} {1}", icon->Identifier(),
                  element->localContentAssetUrl);
  AdvanceQueue(placement);
  return icon;
}

void InteractiveIconsController::OnAdUnloaded(const std::string& adId) {
  Log::InfoFormat("Icon with id {0} has been unloaded.", adId);
  icons_.erase(adId);
}

bool InteractiveIconsController::IsFree(const AdData& element) const {
  return std::ranges::none_of(icons_, [&element](const auto& live) {
    // Compares games, not pictures: two entries with different files for one game still exclude
    // each other.
    return live.second->Info().bundleId == element.entry.info.bundleId;
  });
}

}  // namespace gb::Vorlen::CrossPromo
