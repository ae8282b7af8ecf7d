/*
 * Keeps the data rows in the device's key-value store and brings them into line with the host's
 * when it can. Reads come from the cache while offline and from the base class while online;
 * writes go to the cache, and online to the base class too. Initialization fetches the host's
 * data, and `UpdateData` then chooses between applying it, uploading the cache and opening a
 * conflict. That choice rests on the last agreed timestamp and the digests of recent uploads,
 * which must be kept in step with the cache. `isOffline_`, `isResolvingCacheConflict_` and
 * `isOverwritten_` decide what later saves may do.
 */
#include "cloud/providers/cached_data_point_data_provider.h"

#include <algorithm>

#include "base/text.h"
#include "cloud/data_points/data_point_service.h"
#include "data/conflicts/data_conflict.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/utility/cryptography_utility.h"
#include "platform/device/device.h"

namespace gb::Vorlen::DataPoints {
namespace {

using namespace DataPointError;
using Base = DataPointDataProvider;
using platform::Prefs;

constexpr const char* kClassName = "CachedDataPointDataProvider";
constexpr const char* kSaveToServerKeyPrefix = "saveToServer_";
// Counts digests, not characters. With 16 held, the next one goes in front and the oldest falls
// off the end.
constexpr std::size_t kRememberedUploads = 16;

CachedDataPointDataProviderConfiguration Settings() {
  return DataPointConfigNode::Load()->cachedDataPointDataProviderConfiguration;
}

bool HasInternet() {
  return platform::Device::Current().IsReachable();
}

}  // namespace

// The cache

std::string CachedDataPointDataProvider::Cache::GetString(const std::string& storeKey) {
  std::string value = Prefs().GetString(storeKey);
  Log::InfoFormat("{0} {1} '{2}':'{3}'", kClassName, "GetStringFromCache", storeKey, value);
  return value;
}

void CachedDataPointDataProvider::Cache::SetString(const std::string& storeKey,
                                                   const std::string& value) {
  Log::InfoFormat("{0} {1} '{2}':'{3}'", kClassName, "SetStringInCache", storeKey, value);
  Prefs().SetString(storeKey, value);
}

void CachedDataPointDataProvider::Cache::DeleteKey(const std::string& storeKey) {
  Log::InfoFormat("{0} {1} '{2}'", kClassName, "DeleteStringFromCache", storeKey);
  Prefs().DeleteKey(storeKey);
}

bool CachedDataPointDataProvider::Cache::HasKey(const std::string& storeKey) {
  return Prefs().HasKey(storeKey);
}

std::vector<std::string> CachedDataPointDataProvider::Cache::KeysStartingWith(
    const std::string& prefix) {
  return Prefs().KeysStartingWith(prefix);
}

// The pointer leads into the live key list, so a caller that adds or removes keys has to copy the
// list first.
const std::vector<std::string>* CachedDataPointDataProvider::CacheKeys() {
  return providerKeysCache_.IsDamaged() ? nullptr : &providerKeysCache_.Keys();
}

std::optional<Data::TextMap> CachedDataPointDataProvider::ReadCache() {
  const std::vector<std::string>* keys = CacheKeys();
  if (keys == nullptr) {
    return std::nullopt;
  }
  Data::TextMap texts;
  for (const std::string& key : *keys) {
    texts.Add(CreateProfileString(key), cache_.GetString(CreateProfileString(key)));
  }
  return texts;
}

void CachedDataPointDataProvider::WriteCache(const Data::TextMap& texts) {
  // Walks a copy, since `RemoveExistingKey` changes the list itself.
  for (const std::string& key : std::vector(providerKeysCache_.Keys())) {
    cache_.DeleteKey(CreateProfileString(key));
    providerKeysCache_.RemoveExistingKey(key);
  }
  for (const auto& [storeKey, text] : texts) {
    // The texts come by store key while the key list holds plain keys, so the name is stripped for
    // the list and built again for the row.
    const std::string key = StripProfileString(storeKey);
    providerKeysCache_.AddNewKey(key);
    cache_.SetString(CreateProfileString(key), text);
  }
  providerKeysCache_.SetKeys();
}

std::shared_ptr<PropertyTree> CachedDataPointDataProvider::TreeOfCache() {
  const std::optional<Data::TextMap> texts = ReadCache();
  // Null is not the same as an empty tree: it means that the rows are unknown, and must not be
  // taken for a cache without data.
  if (!texts) {
    return nullptr;
  }
  auto tree = std::make_shared<PropertyTree>();
  for (const auto& [storeKey, text] : *texts) {
    SetText(*tree, storeKey, text);
  }
  return tree;
}

// Reading and writing

std::optional<std::vector<std::string>> CachedDataPointDataProvider::GetAllDataKeys() {
  if (!isOffline_) {
    return Base::GetAllDataKeys();
  }
  const std::vector<std::string>* keys = CacheKeys();
  return keys != nullptr ? std::optional(*keys) : std::nullopt;
}

std::string CachedDataPointDataProvider::GetString(const std::string& storeKey) {
  // Also before the initialization has ended, when the two sides have just been found equal.
  return isOffline_ ? cache_.GetString(storeKey) : Base::GetString(storeKey);
}

void CachedDataPointDataProvider::SetString(const std::string& storeKey, const std::string& value) {
  // The base class gets the value only while online, the cache in either state. Offline edits thus
  // wait in the cache until the two sides are next compared.
  if (!isOffline_) {
    Base::SetString(storeKey, value);
  }
  cache_.SetString(storeKey, value);
}

void CachedDataPointDataProvider::DeleteKey(const std::string& storeKey) {
  if (!isOffline_) {
    Base::DeleteKey(storeKey);
  }
  cache_.DeleteKey(storeKey);
}

void CachedDataPointDataProvider::SetProfileString(const std::string& key,
                                                   const std::string& value) {
  // Before the initialization and after an override the write is dropped, and the caller is not
  // told.
  if (IsWritable()) {
    providerKeysCache_.AddNewKey(key);
    Base::SetProfileString(key, value);
  }
}

void CachedDataPointDataProvider::DeleteProfileKey(const std::string& key) {
  if (IsWritable()) {
    providerKeysCache_.RemoveExistingKey(key);
    Base::DeleteProfileKey(key);
  }
}

void CachedDataPointDataProvider::SetAllData() {
  if (IsWritable()) {
    Base::SetAllData();
    providerKeysCache_.SetKeys();
  }
}

void CachedDataPointDataProvider::SetSelectedData(const std::vector<std::string>& keys) {
  if (IsWritable()) {
    providerKeysCache_.RemoveUnusedKeys(Formatter().KeysToRemove());
    Base::SetSelectedData(keys);
    providerKeysCache_.SetKeys();
  }
}

// Profiles

void CachedDataPointDataProvider::IsProfileEmpty(const std::string& profileIdentifier,
                                                 Data::IsEmptyCallback callback) {
  if (!isOffline_) {
    return Base::IsProfileEmpty(profileIdentifier, std::move(callback));
  }
  // The first value says that the query worked, the second is its answer: offline, a profile is
  // empty when the key list has no metadata key for it.
  CallIfSet(callback, true, !providerKeysCache_.ProfileMetadataKeyExists(profileIdentifier));
}

void CachedDataPointDataProvider::DeleteProfileData(const std::string& profileIdentifier,
                                                    ResultCallback callback) {
  // The cached keys go first, online or not. Online the callback then reports on the base class's
  // deletion; offline it gets success at once.
  providerKeysCache_.DeleteProfileKeys(profileIdentifier);
  if (!isOffline_) {
    return Base::DeleteProfileData(profileIdentifier, std::move(callback));
  }
  CallIfSet(callback, true);
}

bool CachedDataPointDataProvider::ProfileMetaDataExists(const std::string& profileIdentifier) {
  // Either side is enough here, unlike in `IsProfileEmpty`, which asks only the side in use.
  return Base::ProfileMetaDataExists(profileIdentifier) ||
         providerKeysCache_.ProfileMetadataKeyExists(profileIdentifier);
}

// Online and offline

bool CachedDataPointDataProvider::SaveToServer() {
  // Looked up once and then remembered. A stored choice for this data identifier goes before the
  // configured default.
  if (!saveToServer_) {
    const std::string key = kSaveToServerKeyPrefix + DataIdentifier();
    saveToServer_ = Parameters().ContainsParameter(key) ? Parameters().GetBoolParameter(key)
                                                        : Settings().defaultSaveToServer;
  }
  return *saveToServer_;
}

void CachedDataPointDataProvider::SetSaveToServer(bool saveToServer) {
  saveToServer_ = saveToServer;
  Parameters().SetAndSaveBoolParameter(kSaveToServerKeyPrefix + DataIdentifier(), saveToServer);
}

// An open conflict blocks uploads, since sending the cache would settle the question before it was
// answered.
bool CachedDataPointDataProvider::MayUpload() {
  return HasInternet() && SaveToServer() && !isResolvingCacheConflict_;
}

void CachedDataPointDataProvider::GoOnline(ResultCallback callback) {
  Log::InfoFormat("{0} {1}", kClassName, "GoOnline");
  InitializeInternal(UsesSeparateSession(), [this, callback](bool success, int /*error*/) {
    if (success) {
      OfflineStateChanged.Raise(isOffline_);
    }
    // Success alone is not enough: an initialization without internet succeeds too, but leaves the
    // provider offline.
    CallIfSet(callback, success && !isOffline_);
  });
}

void CachedDataPointDataProvider::GoOffline() {
  Log::InfoFormat("{0} {1}", kClassName, "GoOffline");
  isOffline_ = true;
  OfflineStateChanged.Raise(true);
}

void CachedDataPointDataProvider::Resume() {
  GoOffline();
  Base::OnInitializationFinished(true, 0);
}

void CachedDataPointDataProvider::InitializeInternal(bool readOnly,
                                                     InitializationCallback callback) {
  if (!IsInitialized()) {
    ForgetAgreementIfRowsAreMissing();
  }
  // Holds for the first initialization only, so that a later `GoOnline` can still reach the host.
  const bool startsOffline = !IsInitialized() && Settings().forceOfflineInitialization;
  if (HasInternet() && SaveToServer() && !startsOffline) {
    return Base::InitializeInternal(readOnly, std::move(callback));
  }
  GoOffline();
  // The base's ending: this class's own would take the success for being online.
  Base::OnInitializationFinished(true, kNoInternet);
  CallIfSet(callback, true, kNoInternet);
}

// Such a cache does not hold what the two sides last agreed on, and must not go up unasked.
void CachedDataPointDataProvider::ForgetAgreementIfRowsAreMissing() {
  // A listed key with an empty text counts as a missing row.
  const auto isMissing = [](const Data::TextMap::Entry& row) { return row.second.empty(); };
  if (const auto cached = ReadCache(); !cached || std::ranges::any_of(*cached, isMissing)) {
    // Zero no longer matches the timestamp of a saved data point, and without digests no download
    // counts as this device's own. A host copy that differs then leads to a conflict instead of an
    // upload.
    Parameters().SetLastUpdateTimestamp(0);
    Parameters().SetStringParameter(RecentUploadsKey(), "");
    hasUnsavedParameters_ = true;
  }
}

// The cache holds the data, and goes up to the new data point as to one that was never saved.
bool CachedDataPointDataProvider::ForgetDataPoint() {
  // An id that could never be sent is no account's.
  if (IsDataPointIdForm(DataPointId())) {
    Parameters().SetStringParameter(FormerDataPointKey(), DataPointId());
  }
  Parameters().SetDataPointId("");
  Parameters().SetLastUpdateTimestamp(0);
  Parameters().SetStringParameter(RecentUploadsKey(), "");
  return true;
}

std::string CachedDataPointDataProvider::FormerDataPointKey() const {
  return CreateProfileString("formerDataPointId_" + DataIdentifier());
}

void CachedDataPointDataProvider::TakeTheAccountAlong(Action then) {
  const std::string formerId = Parameters().GetStringParameter(FormerDataPointKey());
  // A timestamp of zero means that nothing has been agreed with the new data point yet, so the
  // move is left to a later initialization.
  if (formerId.empty() || Service() == nullptr || Parameters().LastUpdateTimestamp() == 0) {
    return then();
  }
  Service()->MoveAliases(shared_from_this(), formerId,
                         Guard(this, [this, then, attempt = Attempt()](bool moved) {
                           // The stored id is cleared even if the attempt is no longer alive,
                           // because the move did happen. After a failed move it stays, and the
                           // next successful initialization tries again.
                           if (moved) {
                             Parameters().SetAndSaveStringParameter(FormerDataPointKey(), "");
                           }
                           if (attempt.IsAlive()) {
                             then();
                           }
                         }));
}

void CachedDataPointDataProvider::OnInitializationFinished(bool result, int error) {
  if (result) {
    isOffline_ = false;
    // Before anyone hears of the data point, so that none finds the account on another.
    return TakeTheAccountAlong([this, error] { Base::OnInitializationFinished(true, error); });
  }
  Log::InfoFormat("Online data point initialization failed with error '{0}'", error);
  const bool goesOnOffline = Settings().initializeOnFailedServerConnection;
  if (goesOnOffline) {
    GoOffline();
  }
  // The error is passed on even when the provider carries on offline, so a true result can come
  // with a nonzero error.
  Base::OnInitializationFinished(goesOnOffline, error);
}

void CachedDataPointDataProvider::CanSave(ResultCallback callback) {
  Log::InfoFormat("{0} {1}", kClassName, "CanSave");
  // Saving to the device is enough for a yes, so this runs when no upload is possible and when the
  // session check itself fails. A no is left for a session that was checked without error and
  // found invalid.
  const auto saveOffline = [this, callback] {
    if (!isOffline_) {
      GoOffline();
    }
    CallIfSet(callback, true);
  };
  if (!MayUpload() || Service() == nullptr) {
    return saveOffline();
  }
  Service()->Client().ValidateSession(Guard(this, [=, this](bool isValid, int error) {
    Log::InfoFormat("{0} {1} result = '{2}'; error = '{3}'", kClassName, "CanSave", isValid, error);
    if (error != 0) {
      saveOffline();
    } else if (isValid && isOffline_) {
      // The outcome of going online does not matter here, since the save can succeed on the device
      // either way.
      GoOnline([callback](bool /*isOnline*/) { CallIfSet(callback, true); });
    } else {
      CallIfSet(callback, isValid);
    }
  }));
}

// Saving

void CachedDataPointDataProvider::PersistAll(ResultCallback callback) {
  if (!IsWritable()) {
    Log::WarningFormat("{0} {1} trying to set data {2}.", kClassName, "PersistAll",
                       isOverwritten_ ? "after it was replaced" : "before it was initialized");
    return CallIfSet(callback, false);
  }
  Log::InfoFormat("{0} WillPersist", kClassName);
  // Raised before anything is written, so that what the listeners set still gets into this save.
  WillPersist.Raise();
  Log::InfoFormat("{0} PersistCache", kClassName);
  if (std::exchange(hasUnsavedParameters_, false)) {
    Parameters().Save();
  }
  // The capture runs `Prefs().Save()` right here, not when `answer` is called, so the disk is
  // written before the network is used. The caller hears only this result; the host's outcome goes
  // out through `PersistFinished`.
  const Action answer = [callback, cached = static_cast<bool>(Prefs().Save())] {
    CallIfSet(callback, cached);
  };

  if (!MayUpload()) {
    Log::InfoFormat(
        "{0} PersistFinished. HasInternet = '{1}'. SaveToServer = '{2}'. isResolvingCacheConflict "
        "= '{3}'",
        kClassName, HasInternet(), SaveToServer(), isResolvingCacheConflict_);
    PersistFinished.Raise(false, HasInternet() ? "Saving to server disabled." : "No internet.");
    return answer();
  }
  if (!isOffline_) {
    return PersistOnline(answer);
  }
  // Going online compares the two sides first and may end in a conflict, so the upload follows
  // only if the provider really is online afterwards.
  GoOnline([this, answer](bool isOnline) {
    if (isOnline) {
      return PersistOnline(answer);
    }
    PersistFinished.Raise(false, "Failed going online.");
    answer();
  });
}

void CachedDataPointDataProvider::PersistOnline(Action callback) {
  Log::InfoFormat("{0} {1}.{2}", kClassName, "PersistAll", "PersistOnline");
  Base::PersistAll([this, callback](bool success) {
    Log::InfoFormat("{0} {1}.{2} success = '{3}'", kClassName, "PersistAll", "PersistOnline",
                    success);
    if (!success) {
      // The next save that may upload then has to pass through `GoOnline`, and so through a new
      // comparison, before it sends anything.
      GoOffline();
    }
    PersistFinished.Raise(success, success ? "" : "Failed to persist to server.");
    callback();
  });
}

// The answer to an upload may never be heard, as when the game quits. A digest of what was sent
// lets a later download be recognized as this device's own work rather than as a conflict.
void CachedDataPointDataProvider::UpdateDataPoint(const DataPointResponseData& data,
                                                  DataPointCallback callback) {
  const std::string digest = Digest(*data.contents);
  const std::string recent = digest + Parameters().GetStringParameter(RecentUploadsKey());
  // Stored before the request goes out. Stored on the answer, it would miss the very case it is
  // kept for.
  Parameters().SetAndSaveStringParameter(RecentUploadsKey(),
                                         recent.substr(0, kRememberedUploads * digest.size()));
  Base::UpdateDataPoint(data, std::move(callback));
}

std::string CachedDataPointDataProvider::RecentUploadsKey() const {
  return CreateProfileString("recentDataPointUploads_" + DataIdentifier());
}

std::string CachedDataPointDataProvider::Digest(const PropertyTree& contents) {
  std::string digests;
  for (const auto& [storeKey, text] : TextsOf(contents)) {
    // The key is part of the sum, so the same text under another key gives another digest.
    digests += storeKey + CryptographyUtility::MD5(text);
  }
  return CryptographyUtility::MD5(digests);
}

void CachedDataPointDataProvider::OnUpdateDataPoint(const DataPointResponseData& answer) {
  // The timestamp only moves forward: with 200 stored, a late answer of 150 changes nothing.
  if (answer.lastUpdateTimestamp > Parameters().LastUpdateTimestamp()) {
    Parameters().SetAndSaveLastUpdateTimestamp(answer.lastUpdateTimestamp);
  }
  Base::OnUpdateDataPoint(answer);
}

// Comparing the two sides

void CachedDataPointDataProvider::UpdateData(ResponsePointer data, bool canApplyData,
                                             bool invokeDataUpdateEvent) {
  if (!canApplyData || isOverwritten_) {
    return OnInitializationFinished(false, kFailedToApplyData);
  }
  // What the device cannot read is never applied over a difference, and is never offered.
  const DownloadVerdict host = Judge(*data);
  const bool cacheEqualsHost = CacheEquals(*data->contents);
  // Say the two sides last agreed at 100. A download stamped 100 has not moved. One stamped 120
  // has, unless its digest is among the recent uploads, as when the answer to that upload was
  // lost.
  const bool hostHasNotMoved =
      data->lastUpdateTimestamp == Parameters().LastUpdateTimestamp() ||
      Contains(Parameters().GetStringParameter(RecentUploadsKey()), Digest(*data->contents));

  // The order of the cases counts. Equal sides come first, so that nothing is sent needlessly.
  // With an agreement at 100, a cache edited offline and a download still at 100 take the second
  // case, the upload. A download at 120 with unknown contents is taken if they equal the cache,
  // and becomes a conflict if they differ and hold data.
  if (hostHasNotMoved && cacheEqualsHost && host.IsUsable()) {
    Base::UpdateData(std::move(data), true, false);
  } else if ((host.isNeverSaved || hostHasNotMoved) && JudgeCache(*data).IsUsable()) {
    UploadCache(std::move(data), invokeDataUpdateEvent, nullptr);
  } else if (cacheEqualsHost && host.IsUsable()) {
    Base::UpdateData(std::move(data), true, invokeDataUpdateEvent && !IsInitialized());
  } else if (!host.holdsData) {
    // Nothing that could be offered in place of the device's own.
    Log::ErrorFormat("The host's data {0}. The device keeps its own, offline.",
                     host.IsUsable() ? "holds nothing" : "cannot be read: " + host.reason);
    OnInitializationFinished(false, kFailedToApplyData);
  } else {
    // Ends the initialization first, so that the provider can go on offline, where the
    // configuration allows it, while the question is open.
    OnInitializationFinished(false, kFailedToApplyData);
    StartCacheConflict(std::move(data));
  }
}

// A cache that cannot be read never goes up: the host's copy is offered in its place.
DownloadVerdict CachedDataPointDataProvider::JudgeCache(const DataPointResponseData& download) {
  DataPointResponseData cached{.dataPointId = download.dataPointId};
  cached.contents = TreeOfCache();
  // Reported as a fault of its own, so that a cache that cannot be listed does not pass for an
  // empty one.
  if (!cached.contents) {
    return {.fault = DownloadFault::kUnreadable, .reason = "The cache's list of rows is damaged."};
  }
  return Judge(cached);
}

// Keys that only the host has do not count, unless the cache is empty.
bool CachedDataPointDataProvider::CacheEquals(const PropertyTree& contents) {
  const std::shared_ptr<PropertyTree> tree = TreeOfCache();
  if (!tree) {
    return false;
  }
  const Data::TextMap cached = TextsOf(*tree);
  const Data::TextMap hosted = TextsOf(contents);
  // With {a: 1} in the cache and {a: 1, b: 2} on the host the two are equal. The other way round
  // they are not, since the host lacks b.
  const auto isHosted = [&hosted](const Data::TextMap::Entry& entry) {
    return hosted.Contains(entry.first) && *hosted.Find(entry.first) == entry.second;
  };
  return cached.empty() ? hosted.empty() : std::ranges::all_of(cached, isHosted);
}

void CachedDataPointDataProvider::UploadCache(ResponsePointer data, bool invokeDataUpdateEvent,
                                              ResultCallback callback) {
  // What is applied is the download with the cache's contents: the upload's answer has none. The
  // cache is read again, since saves have gone on meanwhile.
  const auto apply = [=, this, attempt = Attempt()](bool success) {
    // An attempt that is no longer alive must not touch the live data, but the callback still gets
    // the result.
    if (attempt.IsAlive()) {
      if (auto tree = TreeOfCache()) {
        data->contents = std::move(tree);
      }
      Base::UpdateData(data, success, invokeDataUpdateEvent && !IsInitialized());
    }
    CallIfSet(callback, success);
  };
  // Needed here too, because the way from a conflict leads to this method without the check in
  // `UpdateData`.
  if (const DownloadVerdict cache = JudgeCache(*data); !cache.IsUsable()) {
    Log::ErrorFormat("The device's data does not go up: {0}", cache.reason);
    return apply(false);
  }
  data->contents = TreeOfCache();
  UpdateDataPoint(*data, [=, this, attempt = Attempt()](const DataPointResponse& answer) {
    if (!answer.isSuccessful || !attempt.IsAlive()) {
      return apply(false);
    }
    data->signature = answer.data.signature;
    // The timestamp is stored before the data is applied, so that the next download is measured
    // against this upload. The result of storing it becomes the success given to `apply`.
    Parameters().SetAndSaveLastUpdateTimestamp(answer.data.lastUpdateTimestamp, Guard(this, apply));
  });
}

// Conflicts

void CachedDataPointDataProvider::StartCacheConflict(ResponsePointer data) {
  // The old value tells whether a conflict is already open, in which case a further download
  // raises no second one. From here on `MayUpload` is false.
  if (std::exchange(isResolvingCacheConflict_, true)) {
    return;
  }
  Log::InfoFormat("{0} {1} detected conflict between cache and remote data.", kClassName,
                  "UpdateData");
  if (!Core::Data()->IsResolvingConflict() && !IsResolvingConflict()) {
    return RaiseCacheConflict(std::move(data));
  }
  // Another conflict is still being settled, so this one waits for its end. If that end calls for
  // a core restart, this one is not raised.
  Core::Data()->DataConflictResolutionFinished.SubscribeOnce(
      this, [this, data](const Data::DataConflictResolutionStatus& status) {
        if (!status.IsCoreRestartRequired()) {
          RaiseCacheConflict(data);
        }
      });
}

void CachedDataPointDataProvider::RaiseCacheConflict(ResponsePointer data) {
  // There are three ways out: the cache goes up, the host's copy replaces the cache, or the
  // resolution fails. Each has to end in `FinishCacheConflict`, or uploads would stay blocked.
  const auto useCurrent = [this, data] {
    UploadCache(data, true, [this](bool success) {
      FinishCacheConflict(false, success ? "" : "Failed to override DataPoint with cache.");
    });
  };
  const auto useAlternative = [this, data] {
    OverrideCache(*data, [this](bool success) {
      // A successful override asks for a core restart, since the data in memory is still the data
      // that was given up. A failed one leaves the device's data in use and needs none.
      FinishCacheConflict(success,
                          success ? "" : "Failed to override cache with Data Point response data.");
    });
  };
  const auto fail = [this] {
    OnInitializationFinished(false, kFailedToApplyData);
    FinishCacheConflict(false, "External conflict resolution failure.");
  };
  const auto alternative = CreateAlternative(ProfileIdentifier(), data->dataPointId);
  alternative->SetForceUseCurrentSession(true);

  StartDataConflictCheck();
  ResolveDataPointConflict(
      {{ProfileIdentifier(), {shared_from_this(), alternative}}},
      {Guard(this, useCurrent), Guard(this, useAlternative), Guard(this, fail)});
  FinishDataConflictCheck();
}

void CachedDataPointDataProvider::FinishCacheConflict(bool coreRestartRequired,
                                                      const std::string& error) {
  // Cleared first, so that a save started from the call below is not held back.
  isResolvingCacheConflict_ = false;
  FinishDataConflictResolution(coreRestartRequired, error);
}

void CachedDataPointDataProvider::OverrideCacheWithDataPointDataProviderContent(
    const DataPointDataProvider& provider, ResultCallback callback) {
  if (!provider.ResponseData()) {
    return CallIfSet(callback, false);
  }
  OverrideCache(*provider.ResponseData(), std::move(callback));
}

void CachedDataPointDataProvider::OverrideCache(const DataPointResponseData& data,
                                                ResultCallback callback) {
  // A copy that holds nothing is refused as well, for it would wipe the device's rows.
  if (const DownloadVerdict host = Judge(data, {.mustHoldData = true}); !host.IsUsable()) {
    Log::ErrorFormat("The host's data does not replace the device's: {0}", host.reason);
    return CallIfSet(callback, false);
  }
  const auto replaceWith = [this](const Data::TextMap& texts, const std::string& dataPointId,
                                  std::int64_t timestamp) {
    WriteCache(texts);
    Parameters().SetDataPointId(dataPointId);
    Parameters().SetLastUpdateTimestamp(timestamp);
  };
  // `std::bind` copies the present rows, id and timestamp at this point, so it has to stand before
  // the replacement. A cache with a damaged key list is remembered as empty.
  const auto undo = std::bind(replaceWith, ReadCache().value_or(Data::TextMap{}), DataPointId(),
                              Parameters().LastUpdateTimestamp());
  // Set ahead of the change, so that a save made while the parameters are still being stored is
  // refused instead of mixing the old data with the new.
  isOverwritten_ = true;
  replaceWith(TextsOf(*data.contents), data.dataPointId, data.lastUpdateTimestamp);
  // Digests of the data given up must not mark a later download as this device's own work.
  Parameters().SetStringParameter(RecentUploadsKey(), "");
  // Saving the parameters takes the cache to the disk in the same transaction.
  Parameters().Save(Guard(this, [this, undo, callback](bool saved) {
    // Both saves have to succeed. Otherwise the flag falls back to false, the old rows, id and
    // timestamp return, and the provider takes writes again.
    isOverwritten_ = saved && static_cast<bool>(Prefs().Save());
    if (!isOverwritten_) {
      undo();
      Parameters().Save();
    }
    CallIfSet(callback, isOverwritten_);
  }));
}

}  // namespace gb::Vorlen::DataPoints
