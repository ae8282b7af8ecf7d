#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/web/file_download_request.h"

namespace gb::Vorlen::Assets {

/// What is to be downloaded, and to which cache entry.
struct AssetDownload {
  std::string url;
  std::string basePath;
  std::uint32_t version = 0;
  int timeout = 0;
};

/// A download into the cache, as its callbacks see it.
class IAssetFileDownloadRequest {
 public:
  virtual ~IAssetFileDownloadRequest() = default;

  virtual bool IsDone() const = 0;
  virtual bool IsSuccessful() const = 0;
  /// An `AssetsRequestStatusCode`.
  virtual int StatusCode() const = 0;
  virtual std::string Error() const = 0;
  /// The full path of the file, with its extension once it has one.
  virtual std::string DestinationPath() const = 0;
  virtual std::string FileUrl() const = 0;
};

/// Each may be empty.
struct DownloadCallbacks {
  std::function<void(float progress)> progressChangedTo;
  std::function<void(const IAssetFileDownloadRequest&)> succeeded;
  std::function<void(const IAssetFileDownloadRequest&)> failed;
};

/// Downloads an address into a cache entry. A failure leaves no entry, not even an earlier one.
class AssetFileDownloadRequest final
    : public IAssetFileDownloadRequest,
      public std::enable_shared_from_this<AssetFileDownloadRequest> {
 public:
  explicit AssetFileDownloadRequest(const AssetDownload& what);

  /// Only for a request held by a `shared_ptr`. It keeps itself alive until it has called back.
  void StartDownload(DownloadCallbacks callbacks = {});
  void CancelDownload() { download_.CancelDownload(); }
  /// Ends the request with that status instead of downloading, and calls back.
  void Finalize(int statusCode, const DownloadCallbacks& callbacks);

  bool IsDone() const override { return isDone_; }
  bool IsSuccessful() const override;
  int StatusCode() const override { return statusCode_; }
  std::string Error() const override { return refusal_.empty() ? download_.Error() : refusal_; }
  std::string DestinationPath() const override;
  std::string FileUrl() const override { return download_.FileUrl(); }
  /// Relative to the persistent data folder; empty unless it succeeded.
  const std::string& DownloadedFileLocation() const { return location_; }

 private:
  int StoreDownload();

  Web::FileDownloadRequest download_;
  std::string basePath_;
  std::uint32_t version_;
  bool downloadStarted_ = false;
  bool isDone_ = false;
  int statusCode_ = 0;
  std::string location_;
  /// Why a file that arrived was not kept.
  std::string refusal_;
};

/// Stands for a download that could not even be started.
class FailedProcessingAssetFileDownloadRequest final : public IAssetFileDownloadRequest {
 public:
  explicit FailedProcessingAssetFileDownloadRequest(std::string url) : url_(std::move(url)) {}

  bool IsDone() const override { return true; }
  bool IsSuccessful() const override { return false; }
  int StatusCode() const override { return 0; }
  std::string Error() const override { return "Request failed during processing."; }
  std::string DestinationPath() const override { return {}; }
  std::string FileUrl() const override { return url_; }

 private:
  std::string url_;
};

}  // namespace gb::Vorlen::Assets
