/*
 * Finds a usable copy of an asset, or downloads one, and hands the outcome to the caller's
 * callbacks or request object. For a configured resource, Resolve turns the name into a Target;
 * then a packaged copy is tried, then the cache, then the server. Temporary resources skip
 * Resolve, as their cache path comes from the address. Downloads of configured resources are
 * listed in downloads_ while they run, which stops a second download of the same variant. The
 * lifetime running_ ties download callbacks to the service, so they fall silent once it stops.
 */
#include "framework/assets/assets_service.h"

#include <set>

#include "base/clock.h"
#include "framework/assets/assets_request_status_code.h"
#include "framework/assets/assets_utility.h"
#include "framework/assets/cache.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::Assets {
namespace {

using Code = AssetsRequestStatusCode;
using Utility::FileUtility;
using Utility::TargetDirectory;

// The disk is asked last, after the checks that need no file access. With requiredVersion 3, a
// packaged 3 or 4 will do and a packaged 2 will not.
bool HasUsablePackagedCopy(const AssetsResourceVariant& variant) {
  return !variant.streamingAssetsPath.empty() &&
         variant.versionInStreamingAssets >= variant.requiredVersion &&
         FileUtility::FileExists(variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

// Subscribes the callbacks before the request is given any work, as a cached file can finish it
// inside the loading call. Request is deduced from the callbacks' type.
template <class Request, class... Args>
std::shared_ptr<Request> NewRequest(const LoadCallbacks<Request>& callbacks, Args... args) {
  auto request = std::make_shared<Request>(args...);
  // The handlers sit in the request's own events, so they hold a plain pointer; a shared_ptr here
  // would make the request own itself and never be freed.
  const auto forward = [self = request.get()](Event<>& event, auto callback) {
    event.Subscribe(self, [self, callback] { CallIfSet(callback, *self); });
  };
  forward(request->Finished, callbacks.ended);
  forward(request->ProgressUpdated, callbacks.progressUpdated);
  return request;
}

/// Answers a request for a download without downloading.
void ReportAtOnce(const AssetDownload& what, int statusCode, const DownloadCallbacks& callbacks) {
  CallIfSet(callbacks.progressChangedTo, 1.0f);
  AssetFileDownloadRequest(what).Finalize(statusCode, callbacks);
}

void ReportUnprocessed(const std::string& url, const DownloadCallbacks& callbacks) {
  CallIfSet(callbacks.progressChangedTo, 1.0f);
  CallIfSet(callbacks.failed, FailedProcessingAssetFileDownloadRequest(url));
}

}  // namespace

void AssetsService::Describe(TypeBuilder<AssetsService>& type) {
  type.Name("Vorlen.Assets.AssetsService").Bases<IAssetsService>();
  type.RequiredServices<IComponentHostService>();
}

void AssetsService::Initialize() {
  // CleanCache reads the resources and the retention time from config_, so this must come first.
  // Run on the default-made config_, which names no resources, it would take each cached resource
  // for an undefined one and delete it.
  config_ = Core::Config().GetConfigNode<AssetsConfigNode>(AssetsConfigNode::kKey);
  CleanCache();
}

void AssetsService::Deinitialize() {
  defaultVariants_.clear();
  // Ends the lifetime before the cancelling below, so that a cancelled download neither calls back
  // nor runs its release step on downloads_.
  running_.Reset();
  // The map is emptied first and the loop walks the moved-out contents, so nothing that a cancel
  // sets off can change the container under the loop.
  for (const auto& [path, request] : std::exchange(downloads_, {})) {
    if (request->State() == AssetRequestState::Downloading) {
      request->CancelDownload();
    }
  }
}

void AssetsService::CleanCache() const {
  for (const char* folder :
       {AssetsUtility::ResourcesRelativePath, AssetsUtility::TemporaryFilesRelativePath}) {
    if (!Cache::IsUsableFolder(folder)) {
      Log::WarningFormat(
          "The cache's folder '{0}' is a link, so the cache keeps no files in it and leaves it "
          "alone.",
          folder);
    }
  }
  // Gathers the paths of all variants, not just the preferred ones, so changing the default
  // variants costs no cached file.
  std::set<std::string> configured;
  for (const AssetsResource& resource : config_->resources) {
    for (const AssetsResourceVariant& variant : resource.GetVariants()) {
      configured.insert(
          AssetsUtility::GetVariantCachePath(resource.identifier, variant.identifier));
    }
  }
  for (const CachedFile& file : Cache::GetFilesInDirectory(AssetsUtility::ResourcesRelativePath)) {
    if (!configured.contains(file.basePath)) {
      Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file.Path());
      Cache::DeleteFile(file.basePath, true);
    }
  }
  // With the default of 7 days, a file last used 8 days ago goes, and one used exactly 7 days ago
  // stays, as the comparison is strict.
  const DateTime oldestKept = Clock::UtcNow() - config_->TemporaryResourcesRetentionTimeSpan();
  for (const CachedFile& file :
       Cache::GetFilesInDirectory(AssetsUtility::TemporaryFilesRelativePath)) {
    if (Cache::GetLastAccessTimeToFile(file.Path()) < oldestKept) {
      Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", file.Path());
      Cache::DeleteFile(file.basePath, false);
    }
  }
  Cache::DeleteLeftovers(AssetsUtility::ResourcesRelativePath);
  Cache::DeleteLeftovers(AssetsUtility::TemporaryFilesRelativePath);
  Cache::KeepWithinBudget(Cache::BudgetBytes);
}

void AssetsService::AddDefaultVariant(std::string variantIdentifier) {
  defaultVariants_.push_back(std::move(variantIdentifier));
}

AssetsService::Target AssetsService::Resolve(const ResourceId& id) const {
  const AssetsResource& resource = config_->FindResource(id.resource);
  // An explicit variant wins over the default ones. On a resource without variants, an explicit
  // name is searched in an empty list and throws. Throwing here means a bad id fails before a
  // download starts or a callback runs.
  const AssetsResourceVariant& variant =
      id.variant ? resource.GetVariant(*id.variant) : resource.GetVariant(defaultVariants_);
  std::string label = fmt::format("\"{}\"", resource.identifier);
  if (!variant.identifier.empty()) {
    label += fmt::format(" variant \"{}\"", variant.identifier);
  }
  return {variant, AssetsUtility::GetVariantCachePath(resource.identifier, variant.identifier),
          std::move(label)};
}

AssetDownload AssetsService::DownloadOf(const Target& target) const {
  const std::string& custom = target.variant.customServerConfig.url;
  return {AssetsUtility::CombineUri(custom.empty() ? config_->serverConfig.url : custom,
                                    target.variant.serverRelativePath),
          target.cachePath, target.variant.requiredVersion, config_->timeout};
}

AssetDownload AssetsService::DownloadOf(const std::string& url, std::uint32_t version) const {
  return {url, AssetsUtility::GetTemporaryCachePathForUrl(url), version, config_->timeout};
}

bool AssetsService::IsCached(const Target& target) {
  const std::uint32_t version = target.variant.requiredVersion;
  const std::string former = AssetsUtility::GetFilePathInCache(target.variant.serverRelativePath);
  // A former copy is moved only if it meets the required version, and not when both paths are
  // equal, which would move a file onto itself. The check after it looks at the new path, so a
  // move that failed reads as not cached.
  if (former != target.cachePath && Cache::IsCachedVersionUpToDate(former, version)) {
    Log::InfoFormat("Moving resource {0} to the new path...", target.label);
    Cache::MoveFile(former, target.cachePath);
  }
  return Cache::IsCachedVersionUpToDate(target.cachePath, version);
}

void AssetsService::StartDownload(const Target& target,
                                  const std::shared_ptr<AssetRequest>& request,
                                  DownloadCallbacks callbacks) {
  const AssetDownload what = DownloadOf(target);
  Log::InfoFormat("Downloading resource {0} from remote server...", target.label);
  // Entered before the download starts: the release step erases by path, and if it ran inside the
  // call below, a later insert would leave a finished request listed and block the variant.
  downloads_[target.cachePath] = request;
  const auto release = [this, path = target.cachePath] { downloads_.erase(path); };
  request->DownloadAndLoad(what, Guard(running_, release), WhileRunning(std::move(callbacks)));
}

DownloadCallbacks AssetsService::WhileRunning(DownloadCallbacks callbacks) const {
  // Generic, since progress is a number and the other two callbacks take request objects. Empty
  // callbacks are wrapped too; CallIfSet skips them at call time.
  const auto guarded = [this](auto callback) {
    return Guard(running_, [callback](const auto& value) { CallIfSet(callback, value); });
  };
  return {guarded(callbacks.progressChangedTo), guarded(callbacks.succeeded),
          guarded(callbacks.failed)};
}

void AssetsService::DownloadResource(const ResourceId& id, DownloadCallbacks callbacks) {
  const Target target = Resolve(id);
  if (HasUsablePackagedCopy(target.variant) || IsCached(target)) {
    ReportAtOnce(DownloadOf(target), Code::Success, callbacks);
  } else if (downloads_.contains(target.cachePath)) {
    ReportAtOnce(DownloadOf(target), Code::AlreadyDownloading, callbacks);
  } else {
    // A plain AssetRequest ends once the file is cached, since its Load just succeeds.
    StartDownload(target, std::make_shared<AssetRequest>(), std::move(callbacks));
  }
}

// Takes the same order as DownloadResource, but the outcome goes through the request, so no
// DownloadCallbacks are passed on. A packaged copy that is new enough wins even if the cache holds
// a newer one.
void AssetsService::LoadResource(const Target& target,
                                 const std::shared_ptr<AssetRequest>& request) {
  const AssetsResourceVariant& variant = target.variant;
  if (HasUsablePackagedCopy(variant)) {
    if (variant.versionInStreamingAssets > variant.requiredVersion) {
      Log::WarningFormat(
          "Resource {0} version in streaming assets is higher than required. It can "
          "cause unexpected error in future updates.",
          target.label);
    }
    Log::InfoFormat("Loading resource {0} from streaming assets...", target.label);
    request->LoadFromFile(FileUtility::GetGlobalPathToFile(variant.streamingAssetsPath,
                                                           TargetDirectory::StreamingAssets));
  } else if (IsCached(target)) {
    Log::InfoFormat("Loading resource {0} from local cache...", target.label);
    request->LoadFromFile(Cache::FullPath(Cache::GetFilePath(target.cachePath)));
  } else if (downloads_.contains(target.cachePath)) {
    request->Fail(Code::AlreadyDownloading,
                  "Another request is already downloading the resource variant. Check if any "
                  "request is downloading the variant before starting the download. ");
  } else {
    StartDownload(target, request);
  }
}

// Finds a request only while its file is being fetched: the entry goes when the download is over,
// even if the request is still loading the file into memory.
std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceId& id) const {
  const auto found = downloads_.find(Resolve(id).cachePath);
  return found == downloads_.end() ? nullptr : found->second;
}

void AssetsService::CancelDownload(const ResourceId& id) {
  // The local shared_ptr keeps the request alive when its map entry is erased during the cancel.
  const std::shared_ptr<AssetRequest> request = GetCurrentDownloadRequest(id);
  if (!request) {
    Log::WarningFormat("There is no asset download request being active for the resource: {0}{1}.",
                       id.resource, id.variant ? " with variant " + *id.variant : "");
  } else if (request->State() == AssetRequestState::Downloading) {
    request->CancelDownload();
  }
}

// Moves nothing, unlike IsCached, so a file still at its former path does not count as up to date.
bool AssetsService::IsResourceUpToDate(const ResourceId& id) const {
  const Target target = Resolve(id);
  return HasUsablePackagedCopy(target.variant) ||
         Cache::IsCachedVersionUpToDate(target.cachePath, target.variant.requiredVersion);
}

void AssetsService::DeleteCachedResource(const ResourceId& id) {
  Cache::DeleteFile(Resolve(id).cachePath, true);
}

std::string AssetsService::GetCachedResourcePath(const ResourceId& id) const {
  return Cache::FullPath(Cache::GetFilePath(Resolve(id).cachePath));
}

// Tries the cases in turn: an empty address, a cached copy, an unusable cache folder, then the
// download. The download is not listed in downloads_, so CancelDownload and
// GetCurrentDownloadRequest do not see it.
void AssetsService::DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                              DownloadCallbacks callbacks) {
  if (url.empty()) {
    Log::ErrorFormat("Invalid url `{0}`.", url);
    ReportUnprocessed(url, callbacks);
  } else if (IsTemporaryResourceUpToDate(url, resourceVersion)) {
    ReportAtOnce(DownloadOf(url, resourceVersion), Code::Success, callbacks);
  } else if (!Cache::IsUsableFolder(AssetsUtility::TemporaryFilesRelativePath) ||
             !FileUtility::CreateDirectory(AssetsUtility::TemporaryFilesRelativePath,
                                           Cache::CacheTargetDirectory)) {
    Log::ErrorFormat("Cache processing failed `{0}`. This will result in a failed request.", url);
    ReportUnprocessed(url, callbacks);
  } else {
    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    std::make_shared<AssetFileDownloadRequest>(DownloadOf(url, resourceVersion))
        ->StartDownload(WhileRunning(std::move(callbacks)));
  }
}

void AssetsService::LoadTemporaryResource(const std::string& url, std::uint32_t version,
                                          AssetRequest& request) const {
  if (const std::optional<std::string> path = Cache::GetCachedFilePathForUrl(url, version)) {
    Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, *path);
    request.LoadFromFile(Cache::FullPath(*path));
  } else {
    Log::InfoFormat("Will download resource '{0}' from remote server.", url);
    request.DownloadAndLoad(DownloadOf(url, version));
  }
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url,
                                                std::uint32_t resourceVersion) const {
  return Cache::GetCachedFilePathForUrl(url, resourceVersion).has_value();
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
  Cache::DeleteFile(AssetsUtility::GetTemporaryCachePathForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(
    const std::string& url) const {
  // The version is not looked at, so an outdated copy still gives its path. The answer is empty
  // when there is no cache entry.
  const auto entry = Cache::LoadFileMeta(AssetsUtility::GetTemporaryCachePathForUrl(url));
  return entry ? std::optional(Cache::FullPath(entry->Path())) : std::nullopt;
}

CacheHold AssetsService::HoldTemporaryResource(const std::string& url) const {
  return Cache::Hold(AssetsUtility::GetTemporaryCachePathForUrl(url));
}

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(
    const ResourceId& id, LoadCallbacks<TextureRequest> callbacks) {
  auto request = NewRequest(callbacks);
  LoadResource(Resolve(id), request);
  return request;
}

std::shared_ptr<TextureRequest> AssetsService::LoadTemporaryTexture(
    const std::string& url, std::uint32_t resourceVersion, LoadCallbacks<TextureRequest> callbacks,
    TextureOptions textureLoadArgs) {
  auto request = NewRequest(callbacks, textureLoadArgs);
  LoadTemporaryResource(url, resourceVersion, *request);
  return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(const ResourceId& id,
                                                         LoadCallbacks<BundleRequest> callbacks) {
  const Target target = Resolve(id);
  const std::string& name = target.variant.resourceName;
  auto request = NewRequest(callbacks, Lifetime(running_));
  // A bundle already in memory is taken without a version check or a look at the files. The
  // request is then finished before it is returned, with its callbacks already called. An empty
  // resourceName skips this search.
  if (auto loaded = name.empty() ? nullptr : AssetBundle::FindLoaded(name)) {
    Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", name);
    request->FinishWith(std::move(loaded));
  } else {
    LoadResource(target, request);
  }
  return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadTemporaryBundle(
    const std::string& url, std::uint32_t resourceVersion, LoadCallbacks<BundleRequest> callbacks) {
  // There is no configured name here, so loaded bundles are not searched; the file comes from the
  // cache or the server.
  auto request = NewRequest(callbacks, Lifetime(running_));
  LoadTemporaryResource(url, resourceVersion, *request);
  return request;
}

}  // namespace gb::Vorlen::Assets
