#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/asset_request.h"
#include "framework/assets/cache.h"
#include "framework/core/core_service.h"

namespace gb::Vorlen::Assets {

/// Names a configured resource. Without a variant it means the resource's only one, or else its
/// first that is among the default variants.
struct ResourceId {
  ResourceId(const char* resourceName) : resource(resourceName) {}
  ResourceId(std::string resourceName, std::optional<std::string> variantName = std::nullopt)
      : resource(std::move(resourceName)), variant(std::move(variantName)) {}

  std::string resource;
  std::optional<std::string> variant;
};

/// They are in place before the work starts, so a request that ends at once has already called
/// them when it is handed out. Each may be empty.
template <class Request>
struct LoadCallbacks {
  std::function<void(Request&)> ended;
  std::function<void(Request&)> progressUpdated;
};

/// Files that are fetched after installation, and cached.
///
/// Configured resources stay as long as the configuration names them; an unknown name throws
/// `std::invalid_argument`. Temporary resources are named by their address, and go when they have
/// not been used for some days. What is cached already is reported inside the call. Callbacks of a
/// download are dropped when the framework stops.
class IAssetsService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IAssetsService>& type) {
    type.Name("Vorlen.Assets.IAssetsService").Bases<ICoreService>();
    type.ServiceTypeKey("servicesFacade/servicesConfig/assetsServiceType",
                        "Vorlen.Assets.AssetsService");
    type.FailCoreInitializationOnServiceInitializationFail();
  }

  virtual void AddDefaultVariant(std::string variantIdentifier) = 0;
  virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

  virtual void DownloadResource(const ResourceId& id, DownloadCallbacks callbacks = {}) = 0;
  virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceId& id) const = 0;
  bool IsDownloadingResource(const ResourceId& id) const {
    return GetCurrentDownloadRequest(id) != nullptr;
  }
  virtual void CancelDownload(const ResourceId& id) = 0;
  virtual bool IsResourceUpToDate(const ResourceId& id) const = 0;
  virtual void DeleteCachedResource(const ResourceId& id) = 0;
  /// A full path, whether or not the file is there.
  virtual std::string GetCachedResourcePath(const ResourceId& id) const = 0;

  virtual void DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                         DownloadCallbacks callbacks) = 0;
  virtual bool IsTemporaryResourceUpToDate(const std::string& url,
                                           std::uint32_t resourceVersion) const = 0;
  virtual void DeleteTemporaryResource(const std::string& url) = 0;
  virtual std::optional<std::string> GetCachedTemporaryResourcePath(
      const std::string& url) const = 0;
  /// Keeps the address's cached file from being dropped to make room while the hold lives.
  virtual CacheHold HoldTemporaryResource(const std::string& url) const = 0;

  virtual std::shared_ptr<TextureRequest> LoadTexture(
      const ResourceId& id, LoadCallbacks<TextureRequest> callbacks = {}) = 0;
  virtual std::shared_ptr<TextureRequest> LoadTemporaryTexture(
      const std::string& url, std::uint32_t resourceVersion,
      LoadCallbacks<TextureRequest> callbacks = {}, TextureOptions textureLoadArgs = {}) = 0;

  virtual std::shared_ptr<BundleRequest> LoadBundle(
      const ResourceId& id, LoadCallbacks<BundleRequest> callbacks = {}) = 0;
  virtual std::shared_ptr<BundleRequest> LoadTemporaryBundle(
      const std::string& url, std::uint32_t resourceVersion,
      LoadCallbacks<BundleRequest> callbacks = {}) = 0;
  void DownloadBundle(const ResourceId& id, DownloadCallbacks callbacks = {}) {
    DownloadResource(id, std::move(callbacks));
  }
  bool IsBundleUpToDate(const ResourceId& id) const { return IsResourceUpToDate(id); }
  void DeleteCachedBundle(const ResourceId& id) { DeleteCachedResource(id); }
};

}  // namespace gb::Vorlen::Assets
