/*
 * Downloads a file to a landing path in the cache, then makes a cache entry of it. When the
 * transfer ends, StoreDownload writes the meta file, checks the budget and returns a status.
 * Finalize records that status before it calls back, so the callbacks see a finished request. A
 * request runs once; a further start is only logged and calls nothing back.
 */
#include "framework/assets/asset_file_download_request.h"

#include "framework/assets/assets_request_status_code.h"
#include "framework/assets/cache.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Assets {

AssetFileDownloadRequest::AssetFileDownloadRequest(const AssetDownload& what)
    : download_(what.url, Cache::LandingPathOf(what.basePath), Cache::CacheTargetDirectory,
                what.timeout),
      basePath_(what.basePath),
      version_(what.version) {
  download_.SetOverwriteIfExists(true);
}

void AssetFileDownloadRequest::StartDownload(DownloadCallbacks callbacks) {
  // Finalize can also be called from outside, which ends the request before any download has
  // started.
  if (isDone_) {
    Log::Error("The download process has already been finalized.");
    return;
  }
  if (std::exchange(downloadStarted_, true)) {
    Log::Error("The download process has already been started");
    return;
  }
  // Tests the first folder of the path: "images/a/b" gives "images". Without a slash, find returns
  // npos and the whole path is taken.
  if (!Cache::IsUsableFolder(basePath_.substr(0, basePath_.find('/')))) {
    refusal_ = "The cache keeps no files in a folder that is a link.";
    Finalize(AssetsRequestStatusCode::ResourceSaveFailed, callbacks);
    return;
  }
  if (callbacks.progressChangedTo) {
    download_.DownloadProgressChangedTo.Subscribe(download_, callbacks.progressChangedTo);
  }
  // The captured `self` keeps the request alive until the transfer ends, even if the caller lets
  // go of it.
  download_.StartDownload([self = shared_from_this(), callbacks = std::move(callbacks)] {
    self->Finalize(self->StoreDownload(), callbacks);
  });
}

int AssetFileDownloadRequest::StoreDownload() {
  if (download_.StatusCode() != Web::FileDownloaderStatusCode::Success) {
    Cache::DeleteFile(basePath_, true);
    return AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(download_.StatusCode());
  }
  if (!Cache::CreateFileMeta(basePath_, AssetMetadata::For(version_, download_.ContentType()))) {
    Log::ErrorFormat(
        "Could not create meta file for asset '{0}' in version '{1}'. The file might "
        "be corrupted.",
        basePath_, version_);
    return AssetsRequestStatusCode::ResourceSaveFailed;
  }
  // Comes after the meta file is written. A refusal here turns a completed transfer into a
  // failure, and Error() prefers this reason to the downloader's own.
  if (!Cache::KeepWithinBudget(Cache::BudgetBytes, basePath_)) {
    refusal_ = "The cache has no room for the file beside the files in use.";
    return AssetsRequestStatusCode::NoSpaceOnDisk;
  }
  return AssetsRequestStatusCode::Success;
}

void AssetFileDownloadRequest::Finalize(int statusCode, const DownloadCallbacks& callbacks) {
  // IsSuccessful reads both the flag and the status, so both are set before it is asked and before
  // the location is resolved.
  isDone_ = true;
  statusCode_ = statusCode;
  if (IsSuccessful()) {
    location_ = Cache::GetFilePath(basePath_);
  }
  CallIfSet(IsSuccessful() ? callbacks.succeeded : callbacks.failed, *this);
}

bool AssetFileDownloadRequest::IsSuccessful() const {
  return isDone_ && statusCode_ == AssetsRequestStatusCode::Success;
}

std::string AssetFileDownloadRequest::DestinationPath() const {
  // `location_` is filled only on success; until then this is the path without what the cache adds
  // to it.
  return Cache::FullPath(location_.empty() ? basePath_ : location_);
}

}  // namespace gb::Vorlen::Assets
