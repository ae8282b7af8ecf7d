/*
 * Keeps one container's rows as the contents tree of a downloaded data point and moves that tree
 * to and from the game host. Initialization runs as a coroutine that waits for the host client,
 * the id parameters and uploads under way, then downloads, judges, stores a new id, authorizes if
 * needed and hands the result to `UpdateData`. Reads and writes then work on the applied response
 * in memory, and the host sees the changes only when `PersistAll` uploads them. Data points of
 * other profiles are reached by their stored ids, without touching that working copy.
 */
#include "cloud/providers/data_point_data_provider.h"

#include <algorithm>

#include "cloud/data_points/data_point_service.h"
#include "data/containers/data_container_utility.h"
#include "data/providers/provider_keys_cache.h"
#include "engine/scene/routine.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::DataPoints {
namespace {

using namespace DataPointError;

constexpr const char* kClassName = "DataPointDataProvider";

// A row is held either as a subtree or as a plain property. The subtree is looked for first and
// turned back into JSON, so callers get text either way. A missing key gives "", the same as a
// stored empty text.
std::string TextOf(const PropertyTree& contents, const std::string& storeKey) {
  if (const auto* tree = contents.PropertyTrees().Find(storeKey)) {
    return Json::GetJsonFromPropertyTree(**tree);
  }
  const auto* property = contents.Properties().Find(storeKey);
  return property != nullptr ? (*property)->Value() : "";
}

/// Null for a damaged text.
std::shared_ptr<PropertyTree> TryParse(const std::string& json) {
  try {
    return Json::GetPropertyTreeFromJson(json);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// By the maps, since the tree's own lookups would take a key with a slash for a path.
void RemoveText(PropertyTree& contents, const std::string& storeKey) {
  // The row may be in either map, so both are cleared. A subtree left behind would hide a newer
  // plain property from `TextOf`.
  if (contents.PropertyTrees().Contains(storeKey)) {
    contents.RemovePropertyTree(storeKey);
  }
  if (contents.Properties().Contains(storeKey)) {
    contents.RemoveProperty(storeKey);
  }
}

/// The host's word that it has no such data point. 811 speaks of the application's id.
bool IsRefusedDataPoint(int error) {
  return error == kWrontDataPointIdStructure || error == kDataPointNotFound;
}

}  // namespace

// Only sets the new provider up; nothing is downloaded until it is initialized. The id goes in
// through `SetDataPointId`, so the alternative runs on temporary parameters instead of the ids
// kept in the device's containers. It gets a formatter object of its own, created from the same
// type.
std::shared_ptr<DataPointDataProvider> DataPointDataProvider::CreateAlternative(
    const std::string& profileIdentifier, const std::string& dataPointId,
    std::optional<AliasParameters> reachedThrough) const {
  auto alternative = std::make_shared<DataPointDataProvider>();
  alternative->SetDataIdentifier(DataIdentifier());
  alternative->SetProfileIdentifier(profileIdentifier);
  alternative->SetDataPointId(dataPointId);
  alternative->SetFormat(Format());
  if (FormatterObject()) {
    alternative->SetFormatterObject(FormatterObject().type->Create());
  }
  alternative->isAlternative_ = true;
  alternative->reachedThrough_ = std::move(reachedThrough);
  return alternative;
}

IDataPointParametersProvider& DataPointDataProvider::Parameters() {
  // Built at the first call, from the identifiers held at that moment, and then kept. The
  // identifiers must therefore be set before anything asks for the data point id, unless
  // `SetDataPointId` has already supplied temporary parameters.
  if (!parameters_) {
    parameters_ = std::make_unique<ContainerDataPointParametersProvider>(DataIdentifier(),
                                                                         ProfileIdentifier());
  }
  return *parameters_;
}

void DataPointDataProvider::SetDataPointId(std::string dataPointId) {
  parameters_ = std::make_unique<TemporaryDataPointParametersProvider>(std::move(dataPointId));
}

DataPointService* DataPointDataProvider::Service() const {
  return service_;
}

// Initialization

void DataPointDataProvider::Initialize(bool readOnly, ResultCallback callback) {
  // The error code is dropped for this callback, but `InitializationError()` already returns it
  // when the callback runs.
  InitializeWithError(readOnly,
                      [callback](bool success, int /*error*/) { CallIfSet(callback, success); });
}

void DataPointDataProvider::InitializeWithError(bool readOnly, InitializationCallback callback) {
  Log::InfoFormat("{0} {1}", kClassName, "Initialize");
  // A missing service is not reported here. `RunInitialization` finds the null and fails with
  // `kDataPointServiceNotFound`, so the callback is answered in the usual way.
  service_ = Core::GetService<DataPointService>();
  InitializeInternal(readOnly, std::move(callback));
}

void DataPointDataProvider::InitializeInternal(bool readOnly, InitializationCallback callback) {
  // Queued before the check below, so that a joining request is answered by the run in progress.
  // Its own `readOnly` is then ignored: a call with false during a read-only run gets the result
  // of the read-only run.
  initializationCallbacks_.push_back(std::move(callback));
  if (std::exchange(isInitializing_, true)) {
    return;
  }
  isReadOnly_ = readOnly;
  useSeparateSession_ = readOnly && !forceUseCurrentSession_;
  // Tied to `attempt_`, so that resetting it in `Deinitialize` ends the run.
  StartRoutine(attempt_, RunInitialization());
}

// Every early exit goes through `OnInitializationFinished` with an error code, and the normal end
// goes through `UpdateData`. A new exit must do the same, or the queued callbacks stay unanswered
// and `isInitializing_` stays set.
Task<> DataPointDataProvider::RunInitialization() {
  if (!service_) {
    Log::Error("Unable to find DataPointService. Core initialization must have failed.");
    co_return OnInitializationFinished(false, kDataPointServiceNotFound);
  }
  if (!co_await AwaitHostClient()) {
    co_return OnInitializationFinished(false,
                                       GameHost::GameHostRequestError::kInvalidGameHostClientState);
  }
  if (!co_await Parameters().Initialize()) {
    Log::Error(
        "Cannot initialize Data Point Data Provider because initialization of Data Point "
        "Parameters Provider failed.");
    co_return OnInitializationFinished(false, kRequiredContainerNotInitialized);
  }
  // The host takes a download as leave to overwrite what it showed, so no upload that was made
  // without that knowledge may still be on its way.
  while (uploadsInFlight_ > 0) {
    co_await NextFrame();
  }

  // Empty when no id is stored for this profile. `Download` then asks for a clean data point,
  // whose id is stored further down.
  std::string knownId = DataPointId();
  DataPointResponse download = co_await Download(knownId, useSeparateSession_);
  // The order matters. `IsSurelyGone` may cost a second request, so it runs only for a failed
  // download of a known id, and `ForgetDataPoint` comes last because it lets go of the old id. The
  // base version returns false, so only a class that overrides it gets to the second download.
  if (!download.isSuccessful && !knownId.empty() && co_await IsSurelyGone(knownId, download) &&
      ForgetDataPoint()) {
    Log::ErrorFormat("The data point '{0}' is gone. The data goes to a new one.", knownId);
    // An empty `knownId` is also what makes the code below store the id of the new data point.
    knownId.clear();
    download = co_await Download(knownId, useSeparateSession_);
  }
  if (!download.isSuccessful) {
    co_return OnInitializationFinished(false, download.error);
  }
  const auto data = std::make_shared<DataPointResponseData>(download.data);
  // Kept only in the device's store, where it lists the rows.
  RemoveText(*data->contents,
             CreateProfileString(Data::ProviderKeysCache::ListKey(DataIdentifier())));
  // An alternative is to be shown or taken; the rows of a provider's own download are weighed
  // against what the device has.
  if (const DownloadVerdict verdict =
          isAlternative_ ? Judge(*data, {.reachedThrough = reachedThrough_, .mustHoldData = true})
                         : JudgeDownload(*data, {.reachedThrough = reachedThrough_});
      !verdict.IsUsable()) {
    Log::Error(verdict.reason);
    co_return OnInitializationFinished(false, kFailedToApplyData);
  }
  // A response without an id cannot be applied, as later uploads would have no target. The run
  // then ends in `UpdateData` with `kFailedToApplyData`.
  bool canApplyData = !data->dataPointId.empty();
  // The new id must be saved before the data is applied. Otherwise rows could be uploaded to a
  // data point that the device cannot find again at its next start.
  if (canApplyData && knownId.empty()) {
    Completion<bool> stored;
    Parameters().SetAndSaveDataPointId(data->dataPointId, stored.Callback());
    canApplyData = co_await stored;
  }
  // The token is sent along with uploads by `UpdateDataPoint`. When authorization is needed and
  // fails, the whole initialization fails, even though the download itself was usable.
  if (canApplyData && !isReadOnly_ && data->requiresAuthorization) {
    const DataPointResponse authorization = co_await Authorize(*data, ProfileIdentifier());
    if (!authorization.isSuccessful) {
      co_return OnInitializationFinished(false, authorization.error);
    }
    accessToken_ = authorization.data.AccessTokenOf(data->dataPointId);
  }
  UpdateData(data, canApplyData, true);
}

// A refusal in the provider's session may be a slip of that session or of the way to the host; one
// that a session of its own meets again is the host's word.
Task<bool> DataPointDataProvider::IsSurelyGone(std::string dataPointId, DataPointResponse refusal) {
  // An id of the wrong form cannot name a data point, so it counts as gone whatever the error was,
  // without a second request.
  if (!IsDataPointIdForm(dataPointId)) {
    co_return true;
  }
  // Any other error says nothing about whether the data point exists, so the stored id must be
  // kept.
  if (!IsRefusedDataPoint(refusal.error)) {
    co_return false;
  }
  const DataPointResponse again = co_await Download(dataPointId, true);
  // Both answers must be refusals. If the second download succeeds or fails for another reason,
  // the id stays. A success is not used as data here: the caller still ends the run with the first
  // error.
  const bool isGone = !again.isSuccessful && IsRefusedDataPoint(again.error);
  if (!isGone) {
    Log::ErrorFormat("The host refused the data point '{0}' once ({1}). The device keeps it.",
                     dataPointId, refusal.errorMessage);
  }
  co_return isGone;
}

Task<bool> DataPointDataProvider::AwaitHostClient() {
  GameHost::GameHostClient* client = service_->Client().HostClient();
  // Answers at once when there is nothing to wait for: false without a client, true with one that
  // is already initialized.
  if (client == nullptr || client->IsInitialized()) {
    co_return client != nullptr;
  }
  Completion<bool> started;
  // Both subscriptions hang on this scope, so they end with the coroutine. `std::bind` fixes the
  // answer and ignores whatever arguments the events pass.
  const LifetimeScope waiting;
  client->InitializationSucceeded.Subscribe(waiting, std::bind(started.Callback(), true));
  client->InitializationFailed.Subscribe(waiting, std::bind(started.Callback(), false));
  co_return co_await started;
}

// The id is taken by value, because the coroutine may outlive the caller's string. An empty id is
// a request for a clean data point and not an error, so callers that mean an existing one must
// check first.
Task<DataPointResponse> DataPointDataProvider::Download(std::string dataPointId,
                                                        bool useSeparateSession) {
  Completion<DataPointResponse> answer;
  if (dataPointId.empty()) {
    Log::Info("Get clean data point");
    service_->Client().GetDataPoint(useSeparateSession, answer.Callback());
  } else {
    Log::InfoFormat("Get data point '{0}'", dataPointId);
    service_->Client().GetDataPoint(dataPointId, useSeparateSession, answer.Callback());
  }
  co_return co_await answer;
}

// `data` is only referenced, so the caller has to keep it alive, as both callers do by awaiting
// this on a local of their own. The profile is a parameter because `ClearDataPoint` authorizes for
// a profile that may not be the provider's.
Task<DataPointResponse> DataPointDataProvider::Authorize(const DataPointResponseData& data,
                                                         std::string profileIdentifier) {
  Completion<DataPointResponse> answer;
  service_->Authorization().AuthorizeUser(
      {data.dataPointId}, service_->GetAliasingService(data, profileIdentifier), answer.Callback());
  co_return co_await answer;
}

void DataPointDataProvider::UpdateData(ResponsePointer data, bool canApplyData,
                                       bool invokeDataUpdateEvent) {
  // When the data cannot be applied, an earlier working copy stays in place. `DataUpdated` is
  // raised while `isInitializing_` is still set, so a listener that asks for an initialization
  // joins this run. An override has to end in `OnInitializationFinished` too.
  if (canApplyData) {
    dataPointResponse_ = std::move(data);
    if (invokeDataUpdateEvent) {
      DataUpdated.Raise();
    }
  }
  OnInitializationFinished(canApplyData, canApplyData ? 0 : kFailedToApplyData);
}

void DataPointDataProvider::OnInitializationFinished(bool result, int error) {
  // A callback may release the last outside owner, and the members are still used after it
  // returns.
  const auto keptThroughTheCallbacks = shared_from_this();
  attempt_.Reset();
  isInitializing_ = false;
  SetInitialized(result);
  initializationError_ = error;
  // The flags are reset and the list is emptied before anyone is told. A callback that initializes
  // again thus starts a new run, and its new entry waits for that run instead of being called in
  // the loop below.
  const auto callbacks = std::exchange(initializationCallbacks_, {});
  InitializationFinished.Raise(result, error);
  for (const InitializationCallback& callback : callbacks) {
    CallIfSet(callback, result, error);
  }
}

void DataPointDataProvider::Deinitialize() {
  attempt_.Reset();
  // The ended routine no longer reaches `OnInitializationFinished`, so the flag is cleared here.
  // Left set, it would make the next request join a run that does not exist.
  isInitializing_ = false;
  AbortRequest();
  dataPointResponse_.reset();
  SetInitialized(false);
}

void DataPointDataProvider::AbortRequest() {
  // The service is null until the first initialization, and `Deinitialize` may come before that.
  if (service_) {
    service_->Client().AbortRequest();
  }
}

// The working copy

Data::TextMap DataPointDataProvider::TextsOf(const PropertyTree& contents) {
  // Keys of both maps are merged before sorting, so the order does not depend on how a row is
  // held: a property "b" and a subtree "a" come out as "a", "b".
  std::vector<std::string> keys = contents.Properties().Keys();
  std::ranges::copy(contents.PropertyTrees().Keys(), std::back_inserter(keys));
  std::ranges::sort(keys);
  Data::TextMap texts;
  for (const std::string& key : keys) {
    texts.Add(key, TextOf(contents, key));
  }
  return texts;
}

void DataPointDataProvider::SetText(PropertyTree& contents, const std::string& storeKey,
                                    const std::string& text) const {
  // Removed first, so that a row that changes between subtree and plain text ends up in just one
  // map.
  RemoveText(contents, storeKey);
  // Text is parsed only in the JSON format. Text that does not parse is kept unchanged as a
  // property, so a damaged row is not lost.
  if (const auto tree = Format() == Data::SerializationFormat::Json ? TryParse(text) : nullptr) {
    contents.AddPropertyTree(storeKey, tree);
  } else {
    contents.AddProperty(storeKey, text);
  }
}

DownloadVerdict DataPointDataProvider::Judge(const DataPointResponseData& data,
                                             const DownloadExpectation& expected) const {
  // The two callbacks give `JudgeDownload` what it needs about this kind of container: which keys
  // are rows, and whether the rows can be read.
  const ContainerRows rows{
      .isRowKey =
          [this](const std::string& storeKey) {
            return Data::ProviderKeysCache::IsRowKey(*this, storeKey);
          },
      .read = [this](const DataPointResponseData& read) { return ReadRows(read); }};
  return JudgeDownload(data, expected, &rows);
}

std::optional<bool> DataPointDataProvider::ReadRows(const DataPointResponseData& data) const {
  // Without a formatter no container can be built to try the rows, so any text at all counts as
  // data.
  if (!FormatterObject()) {
    return !TextsOf(*data.contents).empty();
  }
  // The alternative is handed the response directly and never initialized, so reading it makes no
  // request. This works because `WorkingTree` checks only for a response, not for
  // `IsInitialized()`.
  const auto source = CreateAlternative(ProfileIdentifier(), data.dataPointId);
  source->dataPointResponse_ = std::make_shared<DataPointResponseData>(data);
  const std::string formatterTypeName = FormatterObject().type->fullName;
  const auto reader = Data::DataContainerUtility::CreateDataContainer(formatterTypeName);
  reader->SetupProvider(source, formatterTypeName, Format());
  const Data::LoadedData loaded = reader->TryLoadAll();
  // Unreadable rows give null, readable ones with no records give false, and one record or more
  // gives true.
  return loaded.unreadable ? std::nullopt : std::optional(!loaded.records.empty());
}

PropertyTree* DataPointDataProvider::WorkingTree(const char* verb) const {
  if (!dataPointResponse_) {
    Log::WarningFormat("Trying to {0} data before it was initialized.", verb);
    return nullptr;
  }
  return dataPointResponse_->contents.get();
}

std::optional<std::vector<std::string>> DataPointDataProvider::GetAllDataKeys() {
  // Before a download has been applied the result is an empty list, not a null one. The profile
  // part is stripped from these keys, while `GetString` and `SetString` expect the full store key.
  std::vector<std::string> keys;
  if (const PropertyTree* tree = WorkingTree("access")) {
    for (const auto& [storeKey, text] : TextsOf(*tree)) {
      keys.push_back(StripProfileString(storeKey));
    }
  }
  return keys;
}

std::string DataPointDataProvider::GetString(const std::string& storeKey) {
  const PropertyTree* tree = WorkingTree("access");
  return tree != nullptr ? TextOf(*tree, storeKey) : "";
}

// Changes only the copy in memory. Without an applied download the value is dropped, with a
// warning.
void DataPointDataProvider::SetString(const std::string& storeKey, const std::string& value) {
  if (PropertyTree* tree = WorkingTree("save")) {
    SetText(*tree, storeKey, value);
  }
}

void DataPointDataProvider::DeleteKey(const std::string& storeKey) {
  if (PropertyTree* tree = WorkingTree("modify")) {
    RemoveText(*tree, storeKey);
  }
}

// Uploading

void DataPointDataProvider::CanSave(ResultCallback callback) {
  Log::Info("Can save");
  if (!service_) {
    return CallIfSet(callback, false);
  }
  // The callback does not touch the provider, so it can still be answered after the provider is
  // gone.
  service_->Client().ValidateSession([callback](bool isValid, int /*error*/) {
    Log::InfoFormat("Can save result '{0}'", isValid);
    CallIfSet(callback, isValid);
  });
}

void DataPointDataProvider::PersistAll(ResultCallback callback) {
  // A response alone is not enough: after a failed initialization an older copy may still be here,
  // and it must not be uploaded.
  if (!dataPointResponse_ || !IsInitialized() || !service_) {
    Log::Warning("Trying to save data before it was initialized.");
    return CallIfSet(callback, false);
  }
  Log::InfoFormat("{0} {1}", kClassName, "PersistAll");
  // Holding the uploaded response by shared pointer keeps it alive, so the comparison cannot match
  // a new response at a reused address. The caller hears of success even if the response was
  // replaced meanwhile, since the upload itself succeeded.
  UpdateDataPoint(*dataPointResponse_,
                  [this, uploaded = dataPointResponse_, callback](const DataPointResponse& answer) {
                    // By now the provider may have been given another data point.
                    if (answer.isSuccessful && uploaded == dataPointResponse_) {
                      OnUpdateDataPoint(answer.data);
                    }
                    CallIfSet(callback, answer.isSuccessful);
                  });
}

void DataPointDataProvider::UpdateDataPoint(const DataPointResponseData& data,
                                            DataPointCallback callback) {
  // Counted before the request is made, as `RunInitialization` holds its download back until the
  // count is zero. The counter is private, so an override that bypasses this method is not waited
  // for.
  ++uploadsInFlight_;
  service_->UpdateDataPoint(data, ProfileIdentifier(), accessToken_,
                            Guard(this, [this](const std::string& token) { accessToken_ = token; }),
                            Guard(this, [this, callback](const DataPointResponse& answer) {
                              // Lowered before the callback, so that an initialization started
                              // from there does not wait for this finished upload.
                              --uploadsInFlight_;
                              callback(answer);
                            }));
}

void DataPointDataProvider::OnUpdateDataPoint(const DataPointResponseData& answer) {
  // Only the signature is taken from the answer. The rows here may have changed since the upload
  // began, and replacing them would lose those changes.
  dataPointResponse_->signature = answer.signature;
}

void DataPointDataProvider::OverrideAppId(ResultCallback callback) {
  service_->Client().OverrideAppId(DataPointId(), std::move(callback));
}

// Profiles

bool DataPointDataProvider::ProfileMetaDataExists(const std::string& profileIdentifier) {
  // Goes by the stored id alone, without a request, so it can be true for a data point that the
  // host no longer has.
  return !StoredDataPointId(DataIdentifier(), profileIdentifier).empty();
}

void DataPointDataProvider::IsProfileEmpty(const std::string& profileIdentifier,
                                           Data::IsEmptyCallback callback) {
  Log::InfoFormat("Data Point Data Provider Is Profile Empty for Profile Identifier '{0}'",
                  profileIdentifier);
  if (!callback) {
    return;
  }
  const std::string dataPointId = StoredDataPointId(DataIdentifier(), profileIdentifier);
  if (dataPointId.empty() || !service_) {
    Log::InfoFormat("Data Point Id for Profile Id '{0}' not found.", profileIdentifier);
    // Reads as "not successful, empty". The second argument means something only when the first is
    // true, here and in the answer below.
    return callback(false, true);
  }
  // Never in the provider's session, whose uploads rely on what it saw when it initialized.
  service_->Client().GetDataPoint(dataPointId, true, [callback](const DataPointResponse& answer) {
    callback(answer.isSuccessful, TextsOf(*answer.data.contents).empty());
  });
}

void DataPointDataProvider::DeleteProfileData(const std::string& profileIdentifier,
                                              ResultCallback callback) {
  Log::InfoFormat("Data Point Data Provider Delete Profile Data for Profile Identifier '{0}'",
                  profileIdentifier);
  const std::string dataPointId = StoredDataPointId(DataIdentifier(), profileIdentifier);
  // With no stored id nothing is deleted, and the caller is told false.
  if (dataPointId.empty() || !service_) {
    Log::InfoFormat("Data Point Id for Profile '{0}' not found.", profileIdentifier);
    return CallIfSet(callback, false);
  }
  StartRoutine(this, ClearDataPoint(profileIdentifier, dataPointId, std::move(callback)));
}

// Clears the data point by uploading an empty tree. Neither the data point nor its stored id is
// removed, so `ProfileMetaDataExists` can still be true for the profile afterwards.
Task<> DataPointDataProvider::ClearDataPoint(std::string profileIdentifier, std::string dataPointId,
                                             ResultCallback callback) {
  // Capturing by reference holds across the awaits, because the parameters live in the coroutine's
  // frame.
  const auto fail = [&](const char* step, const DataPointResponse& answer) {
    Log::ErrorFormat(
        "Failed to delete profile with identifier '{0}'. Failed to {1} with error '{2}'.",
        profileIdentifier, step, answer.errorMessage);
    CallIfSet(callback, false);
  };
  // Downloaded first to learn whether authorization is needed, and in the provider's own session,
  // since an upload follows.
  const DataPointResponse download = co_await Download(dataPointId, false);
  if (!download.isSuccessful) {
    co_return fail("get profile data point", download);
  }
  // Kept local: `accessToken_` belongs to the provider's own data point and must not be replaced
  // by the token of another.
  std::string accessToken;
  if (download.data.requiresAuthorization) {
    const DataPointResponse authorization = co_await Authorize(download.data, profileIdentifier);
    if (!authorization.isSuccessful) {
      co_return fail("authorize user", authorization);
    }
    accessToken = authorization.data.AccessTokenOf(dataPointId);
  }
  service_->Client().UpdateDataPoint(
      dataPointId, accessToken, PropertyTree(),
      [callback](const DataPointResponse& answer) { CallIfSet(callback, answer.isSuccessful); });
}

// Conflicts

void DataPointDataProvider::ResolveDataPointConflict(const Data::ProviderConflicts& conflicts,
                                                     const Data::ConflictChoices& choices) {
  // Set before the event so that listeners already see it. It stays set until
  // `FinishDataConflictResolution`, which clears it before raising its own event.
  isResolvingConflict_ = true;
  DataUpdateConflict.Raise(conflicts, choices);
}

void DataPointDataProvider::FinishDataConflictResolution(bool coreRestartRequired,
                                                         const std::string& error) {
  isResolvingConflict_ = false;
  DataConflictResolutionFinished.Raise(coreRestartRequired, error);
}

}  // namespace gb::Vorlen::DataPoints
