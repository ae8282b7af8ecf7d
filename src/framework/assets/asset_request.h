#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/render/texture.h"
#include "framework/assets/asset_bundle.h"
#include "framework/assets/asset_file_download_request.h"

namespace gb::Vorlen::Assets {

enum class AssetRequestState { Idle, Downloading, Loading };

/// Brings a file into the cache if need be, and from there into memory. It is held by `shared_ptr`,
/// and keeps itself alive while it works. This base only downloads.
class AssetRequest : public virtual Trackable, public std::enable_shared_from_this<AssetRequest> {
 public:
  Event<> ProgressUpdated;
  /// After `CancelDownload` this comes twice: at once, and when the download reports its failure.
  Event<> Finished;

  AssetRequestState State() const { return state_; }
  bool IsDone() const { return isDone_; }
  bool IsSuccessful() const { return isSuccessful_; }
  const std::string& Error() const { return error_; }
  /// An `AssetsRequestStatusCode`.
  int StatusCode() const { return statusCode_; }
  float Progress() const { return progress_; }

  /// Only while it is downloading.
  void CancelDownload();

  // For the assets service.

  /// `released` runs when the download is over, before anybody else hears of it; `callbacks` last.
  void DownloadAndLoad(const AssetDownload& what, Action released = {},
                       DownloadCallbacks callbacks = {});
  void LoadFromFile(const std::string& fullPath);
  void Fail(int statusCode, std::string error);

 protected:
  /// Must end in `Succeed` or `Fail`.
  virtual void Load(const std::string& /*fullPath*/) { Succeed(); }
  void Succeed();

 private:
  void SetProgress(float progress);
  void Finish(bool success);

  std::shared_ptr<AssetFileDownloadRequest> download_;
  AssetRequestState state_ = AssetRequestState::Idle;
  bool isDone_ = false;
  bool isSuccessful_ = false;
  std::string error_;
  int statusCode_ = 0;
  float progress_ = 0;
};

/// Decodes a PNG or JPEG file, inside the call that has it at hand.
class TextureRequest final : public AssetRequest {
 public:
  explicit TextureRequest(TextureOptions textureLoadArgs = {}) : options_(textureLoadArgs) {}

  const TexturePtr& LoadedTexture() const { return texture_; }

 private:
  void Load(const std::string& fullPath) override;

  TextureOptions options_;
  TexturePtr texture_;
};

/// Loads a bundle, in the frame after its file is at hand.
class BundleRequest final : public AssetRequest {
 public:
  /// The load fails if `service` has ended by then.
  explicit BundleRequest(Lifetime service) : service_(std::move(service)) {}

  const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
  void FinishWith(std::shared_ptr<AssetBundle> bundle);

 private:
  void Load(const std::string& fullPath) override;

  Lifetime service_;
  std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace gb::Vorlen::Assets
