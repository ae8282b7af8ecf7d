/*
 * Declares the service behind IAssetsService and the state it keeps between calls. The
 * configuration says what exists, defaultVariants_ steers which variant a ResourceId without one
 * means, and downloads_ holds the running downloads of configured resources. Calls with a
 * ResourceId pass through Resolve and work on its Target; calls with an address do not. Initialize
 * brings in the real configuration, and Deinitialize ends running_ and cancels what is still
 * listed.
 */
#pragma once

#include <map>

#include "framework/assets/assets_config_node.h"
#include "framework/assets/assets_service_interface.h"

namespace gb::Vorlen::Assets {

class AssetsService final : public CoreService, public IAssetsService {
 public:
  static void Describe(TypeBuilder<AssetsService>& type);

  void AddDefaultVariant(std::string variantIdentifier) override;
  const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants_; }

  void DownloadResource(const ResourceId& id, DownloadCallbacks callbacks = {}) override;
  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceId& id) const override;
  void CancelDownload(const ResourceId& id) override;
  bool IsResourceUpToDate(const ResourceId& id) const override;
  void DeleteCachedResource(const ResourceId& id) override;
  std::string GetCachedResourcePath(const ResourceId& id) const override;

  void DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                 DownloadCallbacks callbacks) override;
  bool IsTemporaryResourceUpToDate(const std::string& url,
                                   std::uint32_t resourceVersion) const override;
  void DeleteTemporaryResource(const std::string& url) override;
  std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const override;
  CacheHold HoldTemporaryResource(const std::string& url) const override;

  std::shared_ptr<TextureRequest> LoadTexture(
      const ResourceId& id, LoadCallbacks<TextureRequest> callbacks = {}) override;
  std::shared_ptr<TextureRequest> LoadTemporaryTexture(
      const std::string& url, std::uint32_t resourceVersion,
      LoadCallbacks<TextureRequest> callbacks = {}, TextureOptions textureLoadArgs = {}) override;
  std::shared_ptr<BundleRequest> LoadBundle(const ResourceId& id,
                                            LoadCallbacks<BundleRequest> callbacks = {}) override;
  std::shared_ptr<BundleRequest> LoadTemporaryBundle(
      const std::string& url, std::uint32_t resourceVersion,
      LoadCallbacks<BundleRequest> callbacks = {}) override;

 private:
  /// One variant of one resource. A copy, since a patch may change the configuration.
  struct Target {
    AssetsResourceVariant variant;
    // Where the file is kept in the cache, and also its key in downloads_, so two requests clash
    // when their paths are equal.
    std::string cachePath;
    /// How the log names it.
    std::string label;
  };

  void Initialize() override;
  void Deinitialize() override;
  void CleanCache() const;

  Target Resolve(const ResourceId& id) const;
  AssetDownload DownloadOf(const Target& target) const;
  AssetDownload DownloadOf(const std::string& url, std::uint32_t version) const;
  /// Also moves a file of the former layout into its place.
  static bool IsCached(const Target& target);
  // The entry in downloads_ lasts from this call until the download is over or the service stops.
  void StartDownload(const Target& target, const std::shared_ptr<AssetRequest>& request,
                     DownloadCallbacks callbacks = {});
  void LoadResource(const Target& target, const std::shared_ptr<AssetRequest>& request);
  void LoadTemporaryResource(const std::string& url, std::uint32_t version,
                             AssetRequest& request) const;
  DownloadCallbacks WhileRunning(DownloadCallbacks callbacks) const;

  // Starts as a default configuration rather than null, so a lookup before Initialize throws for
  // an unknown name instead of following a null pointer.
  std::shared_ptr<AssetsConfigNode> config_ = std::make_shared<AssetsConfigNode>();
  // Membership counts, not order, and a duplicate changes nothing. Deinitialize clears the list,
  // so it must be filled again for another run.
  std::vector<std::string> defaultVariants_;
  /// The downloads of configured resources that are under way, by cache path.
  std::map<std::string, std::shared_ptr<AssetRequest>> downloads_;
  // Declared last, so it is destroyed first, before the downloads_ that the guarded release steps
  // write to.
  LifetimeScope running_;
};

}  // namespace gb::Vorlen::Assets
