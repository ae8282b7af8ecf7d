/*
 * Starts and stops the data layer and is the front through which properties, saves, deletions and
 * profiles are reached. Startup reads the configuration, then sets up properties, profiles,
 * conflicts, container controllers and saving, in that order, because the later parts use the
 * earlier ones. Most of the requests to save or delete are refused with a warning and a false
 * answer until the service is initialized, then handed to `saves_`, `controllers_` or
 * `properties_`. The current profile is itself a property of the internal container, so that
 * container must exist before the others can be given their profile. Subscriptions made at startup
 * hang on `running_`, and resetting it ends them.
 */
#include "data/data_service.h"

#include "data/configuration/storage_compatibility.h"
#include "framework/config/config_tools.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/logging/logger_configurator.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::Data {
namespace {

constexpr const char* kServiceName = "DataService";
constexpr const char* kNodeName = "DataConfigNode";

}  // namespace

// Wraps a callback so that it is called only after the core has stopped and started again. It then
// receives the result of the operation before the restart, not that of the restart, which is
// ignored. Everything is captured by value, since the service that made the callback may be gone
// by then. The restart happens whether the operation succeeded or not.
ResultCallback IDataService::ThenRestartCore(ResultCallback callback) {
  return [callback](bool result) {
    Core::Deinitialize([=] { Core::Initialize([=](bool) { CallIfSet(callback, result); }); });
  };
}

// Start and stop

void DataService::Describe(TypeBuilder<DataService>& type) {
  type.Name("Vorlen.Data.DataService", "Data").FormerlyKnownAs("Vorlen.Data.Data");
  // `Initialize` subscribes to the component host's end of frame, so that service is a requirement
  // and not just a matter of order.
  type.Bases<IDataService>().RequiredServices<IComponentHostService>();
  type.InitializeAfterServices<ILoggerConfiguratorService>();
}

void DataService::Initialize(ResultCallback callback) {
  dataConfigNode_ =
      Core::Config().GetDeserializedPropertyTree<DataConfigNode>(DataConfigNode::kKey);
  // This comes before anything is subscribed or created, so a refused start leaves no container
  // opened and nothing to undo but the configuration node already read.
  if (RefusesPatchedStorage()) {
    return callback(false);
  }
  // Former type names must be known before the controllers are created, because a container may
  // load its rows as soon as it has its controller.
  RegisterFormerTypeNames();
  // Subscribed before the properties are initialized and the containers are loaded, so properties
  // created during startup are announced as well.
  properties_.PropertyCreated.Subscribe(
      running_, [this](const PropertyRecord& record) { PropertyCreated.Raise(record->key); });
  properties_.PropertyRemoved.Subscribe(running_, [this](const PropertyRecord& record) {
    PropertyRemoved.Raise(record->key);
    PropertyDeleted.Raise(record->key);
  });
  properties_.Initialize(dataConfigNode_);
  profiles_.Initialize(dataConfigNode_->profiles);
  dataConfigNode_->UpdatedExternally.Subscribe(running_,
                                               [this] { automaticSaves_.UpdateConfigSettings(); });
  conflicts_.Initialize(dataConfigNode_->GetAllDataContainers());
  // Conflict handling is initialized just before this, since adding a controller attaches it to
  // conflict resolution and may start it at once.
  CreateControllers();
  saves_.Initialize(InternalContainerKey(), dataConfigNode_->saveRequestBatcherTypeName);
  automaticSaves_.AttachSaveEvents();
  Core::ComponentHost()->FrameEnded.Subscribe(running_, [this] { SaveWhatWaitsForFrameEnd(); });
  // The answer does not wait for the containers. Those that start automatically may still be
  // loading, so callers that need their data must ask about the container or listen for its
  // events.
  callback(true);
}

// A patch that renamed the containers, or no longer read the form they are stored in, would start
// an empty game over the stored one, or lock the player out of it, for as long as it is kept.
bool DataService::RefusesPatchedStorage() const {
  if (!ConfigTools::IsConfigPatched()) {
    return false;
  }
  // Success means that all stored data would still be read. A failure carries the reason, which
  // goes into the log before the patch is refused.
  const Result<> read = FindUnreadStorage(Core::Config());
  if (read) {
    return false;
  }
  Log::ErrorFormat("The patched configuration would leave the stored data unread: {0}.",
                   read.GetError().message);
  ConfigTools::RefuseStoredPatch();
  return true;
}

// The lookup accepts former names too, so a definition may refer to a type by a name that it no
// longer has. A type that is not found is logged and skipped, and the remaining definitions are
// still registered.
void DataService::RegisterFormerTypeNames() const {
  for (const auto& [typeName, formerTypeName] : dataConfigNode_->formerTypeNameDefinitions) {
    if (const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(typeName)) {
      ReflectionUtility::AddFormerTypeName(*type, formerTypeName);
    } else {
      Log::WarningFormat(
          "Data Service unable to load type '{0}' from former type name definition. Check '{1}'.",
          typeName, kNodeName);
    }
  }
}

// The internal container comes first, because it knows which profile the others are for. It holds
// only the framework's bookkeeping, which a login makes again, and a container that this
// configuration gives no property holds nothing the game reads: damage to either must not lock the
// player out of the save beside them.
void DataService::CreateControllers() {
  const auto& internal = dataConfigNode_->internalDataContainer;
  if (internal) {
    controllers_.InitializeDataContainerController(internal, "", UnreadableDataPolicy::Discard);
  }
  // Reads the identifier from the internal container, whose controller was added just above.
  // Without a current profile, the other controllers get an empty identifier, as the internal one
  // does.
  const ProfileDefinition* profile = CurrentProfile();
  for (const auto& configuration : dataConfigNode_->GetAllDataContainers()) {
    // The list may hold the internal container too. It is compared by pointer and skipped, or it
    // would get a second controller with the wrong policy and profile.
    if (configuration != internal) {
      controllers_.InitializeDataContainerController(
          configuration, profile != nullptr ? profile->uniqueIdentifier : "",
          dataConfigNode_->GivesProperties(*configuration) ? UnreadableDataPolicy::Keep
                                                           : UnreadableDataPolicy::Discard);
    }
  }
}

// Saves waiting for the end of the frame are sent first, because resetting `running_` ends the
// subscription that would have sent them. The full save comes next, while the controllers and
// `saves_` still work, and the rest stops only when it has answered. A failed save does not hold
// up the stop, as its result is ignored. The service must stay alive until then, since `stop` uses
// it.
void DataService::Deinitialize(Action callback) {
  SaveWhatWaitsForFrameEnd();
  running_.Reset();
  const auto stop = [this, callback](bool /*saved*/) {
    automaticSaves_.DetachSaveEvents();
    saves_.Deinitialize();
    controllers_.DeinitializeDataContainerControllers();
    callback();
  };
  if (dataConfigNode_ && dataConfigNode_->saveAllDataOnDeinitialization) {
    saves_.SaveAll(false, stop);
  } else {
    stop(true);
  }
}

// True means that the request was refused and its callback has been answered, so the caller must
// simply return. On false the callback is untouched and can still be moved on. In the warning, {0}
// is the key and {1} the service's name. `RequestSaveAll` uses only {1} and passes an empty key,
// which logs "Cannot save all data until 'DataService' is initialized."
bool DataService::RefuseUnlessStarted(const char* warning, const std::string& key,
                                      const ResultCallback& callback) const {
  if (IsInitialized()) {
    return false;
  }
  Log::WarningFormat(warning, key, kServiceName);
  CallIfSet(callback, false);
  return true;
}

// Containers

std::string DataService::DefaultContainerKey() const {
  return dataConfigNode_ ? dataConfigNode_->defaultDataContainerKey : "";
}

std::string DataService::DefaultLocalContainerKey() const {
  return dataConfigNode_ ? dataConfigNode_->defaultLocalDataContainerKey : "";
}

std::string DataService::DefaultCloudContainerKey() const {
  return dataConfigNode_ ? dataConfigNode_->defaultCloudDataContainerKey : "";
}

std::string DataService::InternalContainerKey() const {
  const bool exists = dataConfigNode_ && dataConfigNode_->internalDataContainer;
  return exists ? dataConfigNode_->internalDataContainer->key : "";
}

bool DataService::HasContainer(const std::string& containerKey) const {
  return dataConfigNode_ && dataConfigNode_->FindDataContainer(containerKey);
}

// Asks the container's controller one yes-or-no question, given as a pointer to its member
// function. A container without a controller gives false, whatever the question is.
bool DataService::ControllerIs(const std::string& containerKey,
                               bool (DataContainerController::*state)() const) const {
  const DataContainerController* controller = controllers_.Find(containerKey);
  return controller != nullptr && std::invoke(state, controller);
}

// Not written as a negated `ControllerIs`, because that would call an unknown container available.
bool DataService::IsContainerAvailable(const std::string& containerKey) const {
  const DataContainerController* controller = controllers_.Find(containerKey);
  return controller != nullptr && !controller->IsFallbackProvider();
}

bool DataService::IsContainerInitialized(const std::string& containerKey) const {
  return ControllerIs(containerKey, &DataContainerController::IsInitialized);
}

bool DataService::IsContainerInitializing(const std::string& containerKey) const {
  return ControllerIs(containerKey, &DataContainerController::IsInitializing);
}

bool DataService::HasContainerLoaded(const std::string& containerKey) const {
  return ControllerIs(containerKey, &DataContainerController::HasLoaded);
}

// The negation makes an unknown container count as correct: only a controller that has marked its
// data corrupted gives false here.
bool DataService::IsDataFormatCorrect(const std::string& containerKey) const {
  return !ControllerIs(containerKey, &DataContainerController::IsDataCorrupted);
}

std::string DataService::DataDumpPath(const std::string& containerKey) const {
  const DataContainerController* controller = controllers_.Find(containerKey);
  return controller != nullptr ? controller->DumpPath() : "";
}

bool DataService::HasReadableEarlierCopy(const std::string& containerKey) const {
  const DataContainerController* controller = controllers_.Find(containerKey);
  return controller != nullptr && controller->HasReadableEarlierCopy();
}

// Null for an unknown container, and also for a known one that has not been initialized yet.
std::shared_ptr<IDataProvider> DataService::GetDataProvider(const std::string& containerKey) const {
  const DataContainerController* controller = controllers_.Find(containerKey);
  return controller != nullptr ? controller->DataProvider() : nullptr;
}

void DataService::InitializeDataContainer(const std::string& containerKey,
                                          ResultCallback callback) {
  if (!RefuseUnlessStarted(
          "Cannot initialize data container '{0}'. Data module is not yet initialized.",
          containerKey, callback)) {
    controllers_.InitializeDataContainer(containerKey, std::move(callback));
  }
}

void DataService::DeinitializeDataContainer(const std::string& containerKey,
                                            ResultCallback callback) {
  if (!RefuseUnlessStarted(
          "Cannot deinitialize data container '{0}'. Data module is not initialized.", containerKey,
          callback)) {
    controllers_.DeinitializeDataContainer(containerKey, std::move(callback));
  }
}

// Properties

std::shared_ptr<ISmartProperty> DataService::RequestProperty(
    const std::string& key, const std::optional<std::string>& containerKey,
    const PropertyFactory& create) {
  // The check comes before the lookup, so that a dropped row is already gone when `GetProperty`
  // looks for the key and a new property of the wanted type can take its place. Without a
  // container key the property is a temporary one.
  if (containerKey && *containerKey == InternalContainerKey()) {
    DropMistypedBookkeeping(key, create);
  }
  return containerKey ? properties_.GetProperty(key, *containerKey, create)
                      : properties_.GetTemporaryProperty(key, create);
}

// A row of the framework's bookkeeping whose value is of another type is lost alone, as one that
// cannot be read: otherwise its property could never be set again.
void DataService::DropMistypedBookkeeping(const std::string& key, const PropertyFactory& create) {
  const PropertyRecord record = properties_.GetPropertyData(key);
  // A property that now belongs to another container is left alone, whatever its type: only the
  // framework's own bookkeeping may be dropped like this.
  if (!record || record->CurrentDataContainerKey() != InternalContainerKey()) {
    return;
  }
  // A property is made only to learn the wanted type and is then thrown away. Types are compared
  // by the address of their descriptor. If the stored value is a bool and a `NullableString` is
  // asked for, the addresses differ and the row is dropped. If the factory makes nothing, there is
  // no type to compare and the row stays.
  const std::shared_ptr<ISmartProperty> wanted = create();
  if (!wanted || &wanted->ValueType() == &record->property->ValueType()) {
    return;
  }
  Log::ErrorFormat(
      "The stored property '{0}' of container '{1}' has a value of another type. It "
      "starts anew.",
      key, InternalContainerKey());
  properties_.RemoveProperty(key);
}

// Unlike `RequestProperty`, this creates nothing: an unknown key gives null.
std::shared_ptr<ISmartProperty> DataService::FindProperty(const std::string& key) const {
  const PropertyRecord record = properties_.GetPropertyData(key);
  return record ? record->property : nullptr;
}

// The map is a copy made for the caller, but the holders in it are the live ones, so setting a
// value through it changes the property itself.
OrderedMap<std::string, std::shared_ptr<ISmartProperty>> DataService::GetProperties(
    const std::string& containerKey) const {
  OrderedMap<std::string, std::shared_ptr<ISmartProperty>> holders;
  for (const PropertyRecord& record : properties_.RecordsOf(containerKey)) {
    holders.Add(record->key, record->property);
  }
  return holders;
}

// Saving

void DataService::CanSave(const std::string& containerKey, ResultCallback callback) {
  if (RefuseUnlessStarted(
          "Cannot save data of data container '{0}' until all data containers are initialized",
          containerKey, callback)) {
    return;
  }
  DataContainerController* controller = controllers_.Find(containerKey);
  controller != nullptr ? controller->CanSave(std::move(callback)) : CallIfSet(callback, false);
}

void DataService::RequestSaveAll(bool isImmediate, ResultCallback callback) {
  if (!RefuseUnlessStarted("Cannot save all data until '{1}' is initialized.", "", callback)) {
    saves_.SaveAll(isImmediate, std::move(callback));
  }
}

void DataService::RequestSave(const std::string& containerKey, bool isImmediate,
                              ResultCallback callback) {
  if (!RefuseUnlessStarted("Cannot save data container '{0}' until '{1}' is initialized.",
                           containerKey, callback)) {
    saves_.SaveContainer(containerKey, isImmediate, std::move(callback));
  }
}

void DataService::SaveAtEndOfFrame(const std::string& containerKey, ResultCallback callback) {
  if (RefuseUnlessStarted("Cannot save data container '{0}' until '{1}' is initialized.",
                          containerKey, callback)) {
    return;
  }
  // The entry is made even when there is no callback, because the key alone is what causes the
  // save. Repeated requests within a frame share the entry. Three requests for one container, two
  // of them with a callback, give one save whose result goes to both callbacks.
  std::vector<ResultCallback>& callbacks = savesAtFrameEnd_[containerKey];
  if (callback) {
    callbacks.push_back(std::move(callback));
  }
}

void DataService::SaveWhatWaitsForFrameEnd() {
  // A save's callback may ask for another, which then waits for the next end of a frame.
  for (const auto& [key, callbacks] : std::exchange(savesAtFrameEnd_, {})) {
    // The callbacks are copied into the lambda, because the save may answer after the loop and its
    // temporary map are gone.
    saves_.SaveContainer(key, true, [callbacks](bool success) {
      for (const ResultCallback& callback : callbacks) {
        callback(success);
      }
    });
  }
}

void DataService::RequestPropertySave(const std::string& key, bool isImmediate,
                                      ResultCallback callback) {
  if (!RefuseUnlessStarted("Cannot save property '{0}' until '{1}' is initialized.", key,
                           callback)) {
    saves_.SaveProperty(key, isImmediate, std::move(callback));
  }
}

void DataService::MoveProperties(const std::string& sourceContainerKey,
                                 const std::string& targetContainerKey, ResultCallback callback) {
  // Properties moved to nowhere would be left out of their source's next save.
  if (controllers_.Find(targetContainerKey) != nullptr) {
    properties_.MoveProperties(sourceContainerKey, targetContainerKey);
  }
  // Only the target is saved here, not the source. The save is also requested when the target is
  // unknown and nothing was moved, so that the callback is still handed on.
  saves_.SaveContainer(targetContainerKey, false, std::move(callback));
}

// Deleting

void DataService::RequestDeletion(const std::string& key, bool isImmediate,
                                  ResultCallback callback) {
  if (RefuseUnlessStarted("Cannot delete property '{0}' until '{1}' is initialized.", key,
                          callback)) {
    return;
  }
  // A single missing key is named in the log here, which the warning for a whole list does not do.
  // The deletion itself then runs as a list of one.
  if (!ContainsPropertyKey(key)) {
    Log::WarningFormat("Unable to remove property '{0}'.Properties does not exist.", key);
    return CallIfSet(callback, false);
  }
  RequestDeletions({key}, isImmediate, std::move(callback));
}

// Deletes all the keys or refuses before touching any. The records are collected first, then
// marked in their containers, and each of those containers is saved without them. The properties
// leave the registry through a successful save, not here.
void DataService::RequestDeletions(const Keys& keys, bool isImmediate, ResultCallback callback) {
  if (RefuseUnlessStarted("Cannot delete properties until '{1}' is initialized.", "", callback)) {
    return;
  }
  PropertyRecords records;
  for (const std::string& key : keys) {
    const PropertyRecord record = properties_.GetPropertyData(key);
    // A key given twice is refused like an unknown one. For the keys "a" and "a", the second finds
    // its record in the list already, so the answer is false and nothing has been marked.
    if (!record || std::ranges::count(records, record) > 0) {
      Log::Warning(
          "Unable to remove all properties. Trying to remove properties that do not exist.");
      return CallIfSet(callback, false);
    }
    records.push_back(record);
  }
  const auto containerKeys = controllers_.SetupContainersToToDeletePropertiesAndSave(records);
  if (!containerKeys) {
    return CallIfSet(callback, false);
  }
  const auto save = [this, isImmediate](const std::string& containerKey, ResultCallback next) {
    saves_.SaveContainer(containerKey, isImmediate, std::move(next));
  };
  // A failure ends the sequence, so later containers are not saved. The marks are then taken back,
  // or the properties would be missing from the next full save. If the first of three containers
  // is saved and the second fails, the first one's properties are gone, those of the other two
  // stay, and the answer is false.
  ForEachInSequence(*containerKeys, save, [this, records, callback](bool success) {
    if (!success) {
      controllers_.ResetContainerPropertiesToDelete(records);
    }
    CallIfSet(callback, success);
  });
}

// Takes out only the live property and asks for no save, so what is stored does not change through
// this call.
bool DataService::DeletePropertyWithoutSave(const std::string& key) {
  return properties_.RemoveProperty(key);
}

// Works like `RefuseUnlessStarted`: true means refused and already answered. Before the
// configuration has been read there is no setting to forbid clearing, so the request passes.
bool DataService::RefuseUnlessClearAllowed(const ResultCallback& callback) const {
  if (!dataConfigNode_ || dataConfigNode_->allowClear) {
    return false;
  }
  Log::WarningFormat(
      "'{0}' clearing properties is disabled in '{1}'. Check remote config to change this.",
      kServiceName, kNodeName);
  CallIfSet(callback, false);
  return true;
}

void DataService::Clear(const std::string& containerKey, ResultCallback callback) {
  if (!RefuseUnlessClearAllowed(callback)) {
    controllers_.Clear(containerKey, std::move(callback));
  }
}

void DataService::ClearAll(ResultCallback callback) {
  if (!RefuseUnlessClearAllowed(callback)) {
    controllers_.ClearAll(std::move(callback));
  }
}

// Profiles

// Looked up each time, as clearing the internal container replaces the property.
Property<NullableString> DataService::CurrentProfileIdentifierProperty() {
  return GetProperty<NullableString>(kCurrentProfileIdentifierPropertyKey, "",
                                     InternalContainerKey());
}

// Not const, because asking for the identifier can create its property. A missing property and a
// null value are both looked up as an empty identifier. Null means that no profile matches, which
// callers must check.
const ProfileDefinition* DataService::CurrentProfile() {
  const Property<NullableString> identifier = CurrentProfileIdentifierProperty();
  return profiles_.GetProfileByIdentifier(identifier ? identifier->Value().value_or("") : "");
}

std::string DataService::CurrentProfileKey() {
  const ProfileDefinition* profile = CurrentProfile();
  return profile != nullptr ? profile->key : "";
}

const std::vector<ProfileDefinition>& DataService::GetProfiles() const {
  return profiles_.GetProfiles();
}

const ProfileDefinition* DataService::GetProfile(const std::string& profileKey) const {
  return profiles_.GetProfile(profileKey);
}

IDataService::Keys DataService::GetProfilesKeys() const {
  Keys keys;
  for (const ProfileDefinition& profile : GetProfiles()) {
    keys.push_back(profile.key);
  }
  return keys;
}

// For requests that name a profile. The warning is logged here, so callers only have to answer
// their callback.
const ProfileDefinition* DataService::FindProfileOrWarn(const std::string& profileKey) const {
  const ProfileDefinition* profile = GetProfile(profileKey);
  if (profile == nullptr) {
    Log::WarningFormat("Profile does not exist '{0}'", profileKey);
  }
  return profile;
}

void DataService::SwitchProfile(const std::string& profileKey) {
  const ProfileDefinition* profile = FindProfileOrWarn(profileKey);
  const Property<NullableString> identifier = CurrentProfileIdentifierProperty();
  if (profile == nullptr || !identifier) {
    return;
  }
  // The profiles are compared by address, which works as long as lookups by key and by identifier
  // point into the same list.
  if (profile == CurrentProfile()) {
    Log::WarningFormat("Profile already set to '{0}'", profileKey);
    return;
  }
  // The new value must be set before the save below, which writes the property as it then is.
  identifier->SetValue(profile->uniqueIdentifier);
  // The other containers received their profile identifier when their controllers were created, so
  // they follow the switch only at the next start. With the setting on, the identifier is saved
  // immediately and the core restarts after that save has answered. With it off, the save is an
  // ordinary one without a callback, and the running controllers keep the former profile.
  const bool restarts = dataConfigNode_->reinitializeCoreOnProfileSwitch;
  saves_.SaveProperty(kCurrentProfileIdentifierPropertyKey, restarts,
                      restarts ? ThenRestartCore({}) : nullptr);
}

void DataService::GetProfileState(const std::string& profileKey, ProfileStateCallback callback) {
  const ProfileDefinition* profile = FindProfileOrWarn(profileKey);
  if (profile == nullptr) {
    // The result is false, so the state carries only the key that was asked for. Its emptiness has
    // no meaning here, and the overload for one container fills it in differently. Callers must
    // look at the result first.
    return CallIfSet(callback, false, ProfileState{profileKey, false});
  }
  controllers_.GetProfileState(*profile, std::move(callback));
}

void DataService::GetProfileState(const std::string& profileKey, const std::string& containerKey,
                                  ProfileStateCallback callback) {
  const ProfileDefinition* profile = FindProfileOrWarn(profileKey);
  if (profile == nullptr) {
    return CallIfSet(callback, false, ProfileState{profileKey, true});
  }
  controllers_.GetProfileState(*profile, containerKey, std::move(callback));
}

// The callback is required: `CheckProfilesStatesSequential` throws when it is empty, where the
// other profile requests accept none.
void DataService::GetProfilesStates(ProfileStatesCallback callback) {
  controllers_.CheckProfilesStatesSequential(GetProfiles(), std::move(callback));
}

// Clears the named profile in container after container, whether or not it is the current one. An
// unknown profile answers false before any container is touched.
void DataService::ClearProfileData(const std::string& profileKey, ResultCallback callback) {
  const ProfileDefinition* profile = FindProfileOrWarn(profileKey);
  if (profile == nullptr) {
    return CallIfSet(callback, false);
  }
  controllers_.ClearProfileData(*profile, std::move(callback));
}

void DataService::ClearProfileData(const std::string& profileKey, const std::string& containerKey,
                                   ResultCallback callback) {
  const ProfileDefinition* profile = FindProfileOrWarn(profileKey);
  if (profile == nullptr) {
    return CallIfSet(callback, false);
  }
  // The profile is known at this point, but the container may not be. The controllers check that
  // and answer false.
  controllers_.ClearProfileData(*profile, containerKey, std::move(callback));
}

}  // namespace gb::Vorlen::Data
