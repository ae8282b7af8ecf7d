/*
 * Takes an asset from an address or a file to a loaded object, passing through Downloading and
 * Loading back to Idle. DownloadAndLoad leads to LoadFromFile or to Fail once the download ends,
 * and LoadFromFile hands over to the kind's own Load. Each Load must end in Succeed or Fail, since
 * both call Finish, which raises Finished. Textures load within the call, bundles in a posted
 * task.
 */
#include "framework/assets/asset_request.h"

#include "base/files.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_request_status_code.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Assets {

using Code = AssetsRequestStatusCode;

void AssetRequest::CancelDownload() {
  // Also protects the use of `download_` below, which is created together with the Downloading
  // state.
  if (state_ != AssetRequestState::Downloading) {
    Log::Warning("Cannot cancel request which is currently not downloading file.");
    return;
  }
  download_->CancelDownload();
  statusCode_ = Code::ClientClosedRequest;
  error_ = Code::GetMessage(statusCode_);
  Finish(false);
}

void AssetRequest::DownloadAndLoad(const AssetDownload& what, Action released,
                                   DownloadCallbacks callbacks) {
  state_ = AssetRequestState::Downloading;
  download_ = std::make_shared<AssetFileDownloadRequest>(what);
  const auto progressed = [this, forward = callbacks.progressChangedTo](float progress) {
    SetProgress(progress);
    CallIfSet(forward, progress);
  };
  // One handler serves success and failure. It holds a shared pointer, so the request lives until
  // the download has ended, whereas the progress handler has only `this` and is passed through
  // Guard.
  const auto ended = [self = shared_from_this(), released,
                      callbacks](const IAssetFileDownloadRequest& download) {
    // Runs before loading and before the other callbacks, whatever the outcome.
    CallIfSet(released);
    if (download.IsSuccessful()) {
      // Loading starts before `succeeded` is called. By then a texture request has finished, but a
      // bundle request has only posted its work.
      self->LoadFromFile(download.DestinationPath());
      CallIfSet(callbacks.succeeded, download);
    } else {
      self->Fail(download.StatusCode(), download.Error());
      CallIfSet(callbacks.failed, download);
    }
  };
  download_->StartDownload({Guard(this, progressed), ended, ended});
}

void AssetRequest::LoadFromFile(const std::string& fullPath) {
  state_ = AssetRequestState::Loading;
  Load(fullPath);
}

void AssetRequest::Succeed() {
  statusCode_ = Code::Success;
  Log::Info("Asset request has been completed.");
  Finish(true);
}

void AssetRequest::Fail(int statusCode, std::string error) {
  // An empty message replaces the status as well: Fail(404, "") is recorded as UnknownError, not
  // as 404.
  if (error.empty()) {
    statusCode_ = Code::UnknownError;
    error_ = "Unknown texture request error.";
    Log::Error("Asset request finished with an unknown error.");
  } else {
    statusCode_ = statusCode;
    error_ = std::move(error);
    Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error_);
  }
  Finish(false);
}

void AssetRequest::SetProgress(float progress) {
  progress_ = progress;
  ProgressUpdated.Raise();
}

void AssetRequest::Finish(bool success) {
  // A handler may let go of the request.
  const auto self = shared_from_this();
  isSuccessful_ = success;
  // Progress handlers run while `isDone_` is still false, though the success flag is already set.
  // Only handlers of Finished see the request done and idle.
  SetProgress(1);
  isDone_ = true;
  state_ = AssetRequestState::Idle;
  Finished.Raise();
}

void TextureRequest::Load(const std::string& fullPath) {
  const Result<std::string> bytes = ReadFile(fullPath);
  if (!bytes) {
    Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", fullPath);
  }
  // A failed read is carried on as a failed image, so the single test below covers both a missing
  // file and one that does not decode. The budget bounds what decoding may take.
  Result<Image> image =
      bytes ? Image::DecodeDownloaded(*bytes, DecodeBudget::For(DecodeBudget::kDownloaded))
            : bytes.GetError();
  if (!image) {
    Fail(Code::ResourceLoadFailed,
         "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    return;
  }
  texture_ = Texture::Make(std::move(*image), options_);
  Log::InfoFormat("Loaded Texture from path {0}.", fullPath);
  Succeed();
}

// Null covers both bytes that are no bundle and a name that is loaded already, so the two cannot
// be told apart here.
void BundleRequest::FinishWith(std::shared_ptr<AssetBundle> bundle) {
  bundle_ = std::move(bundle);
  if (bundle_) {
    Succeed();
  } else {
    Fail(Code::ResourceLoadFailed,
         "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
  }
}

void BundleRequest::Load(const std::string& fullPath) {
  // The work runs after this call returns; `keptAlive` holds the request until then.
  World::Current().Post(this, [this, keptAlive = shared_from_this(), fullPath] {
    // Tested inside the task and not before posting, because the service may stop in between.
    // Failing still raises Finished for whoever waits.
    if (service_.IsAlive()) {
      FinishWith(AssetBundle::Load(ReadFile(fullPath).ValueOr("")));
    } else {
      Fail(Code::ResourceLoadFailed, "The framework stopped while the asset bundle was loading.");
    }
  });
}

}  // namespace gb::Vorlen::Assets
