#pragma once

#include <map>

#include "base/handle.h"
#include "crosspromo/queues/ad_unit_controller.h"
#include "crosspromo/tracked_ad.h"
#include "engine/render/texture.h"

namespace gb::Vorlen::CrossPromo {

class InteractiveIconsController;

/// The picture of one game, for the interface to place. Until it is destroyed, no other icon
/// promotes that game.
class InteractiveIcon final : public TrackedAd {
 public:
  static constexpr AdUnit kAdUnit = AdUnit::InteractiveIcon;

  InteractiveIcon(const AdData& element, InteractiveIconsController& controller);

  /// Whether the service is running and has a ready icon.
  static bool IsAnyAvailable();

  bool IsLoading() const { return isLoading_; }
  bool IsReady() const { return texture_ != nullptr; }
  bool IsVisible() const { return isVisible_; }
  bool IsUnloaded() const { return isUnloaded_; }
  /// Null, with a warning, until the picture has loaded.
  TexturePtr Tex() const;

  /// Decodes the picture away from the frame, and once it is there counts the impression. A picture
  /// that cannot be decoded is dropped from the cache, and its game is not offered again until it
  /// is fetched.
  void Show() override;
  void Click() override;
  void Hide() override;
  void Destroy() override;

 private:
  void Load(Result<Image> picture);

  std::string asset_;
  std::string remoteAsset_;
  std::vector<Assets::CacheHold> cacheHolds_;
  Handle<InteractiveIconsController> controller_;
  TexturePtr texture_;
  bool wasShown_ = false;
  bool isLoading_ = false;
  bool isVisible_ = false;
  bool isUnloaded_ = false;
  LifetimeScope loading_;
};

class InteractiveIconsController final : public AdUnitControllerBase {
 public:
  explicit InteractiveIconsController(CrossPromoService& service)
      : AdUnitControllerBase(service, InteractiveIcon::kAdUnit) {}

  /// Null when every ready game has a live icon. Moves the queue on.
  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
  void OnAdUnloaded(const std::string& adId);

 private:
  bool IsFree(const AdData& element) const;

  std::map<std::string, std::shared_ptr<InteractiveIcon>> icons_;
};

}  // namespace gb::Vorlen::CrossPromo
