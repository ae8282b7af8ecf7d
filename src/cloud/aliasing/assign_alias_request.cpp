#include "cloud/aliasing/assign_alias_request.h"

#include <algorithm>

#include "data/conflicts/data_conflict.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::DataPoints {
namespace {

constexpr const char* kClassName = "DataPointAliasing";
constexpr const char* kAnalysis = "AnalyzeGetDataPointsInfoResponse";
constexpr const char* kResolution = "ResolveDataProvidersConflicts";

std::shared_ptr<CachedDataPointDataProvider> AsCached(const ProviderPointer& provider) {
  return std::dynamic_pointer_cast<CachedDataPointDataProvider>(provider);
}

/// The container's own provider for its profile, and one of the same kind for any other.
ProviderPointer ProviderForProfile(const ProviderPointer& provider,
                                   const std::string& profileIdentifier) {
  if (profileIdentifier == provider->ProfileIdentifier()) {
    return provider;
  }
  ProviderPointer other = AsCached(provider) ? std::make_shared<CachedDataPointDataProvider>()
                                             : std::make_shared<DataPointDataProvider>();
  other->SetDataIdentifier(provider->DataIdentifier());
  other->SetProfileIdentifier(profileIdentifier);
  return other;
}

void LogRecords(const char* step, const std::string& serviceKey, const AliasRecords& records) {
  Log::Info([&] {
    std::string text =
        fmt::format("DataPointAliasing {} using '{}' service to Data Points:", step, serviceKey);
    for (const DataPointAliasParameters& record : records) {
      text += "\n" + record.dataPointId;
    }
    return text;
  });
}

}  // namespace

Task<> AssignAliasRequest::Run(std::shared_ptr<AssignAliasRequest> request,
                               AssignAliasCallback callback) {
  const bool success = co_await request->Assign();
  if (success) {
    request->UpdateCurrentContainersAliases();
  } else {
    for (const ProviderPointer& provider : request->providersToReplace_) {
      if (!provider->IsInitialized()) {
        provider->Resume();
      }
    }
  }
  const bool requiresCoreRestart = success && !request->providersToReplace_.empty();
  callback(success, requiresCoreRestart);
  if (request->conflictsWereRaised_) {
    for (const ProviderPointer& provider : request->conflicts_.Keys()) {
      provider->FinishDataConflictResolution(requiresCoreRestart,
                                             success ? "" : "Assigning alias failed.");
    }
  }
}

Task<bool> AssignAliasRequest::Assign() {
  if (!co_await AwaitOpenConflicts()) {
    co_return false;
  }
  OpenCheck();
  bool isAnalyzed = co_await Query();
  if (isAnalyzed) {
    isAnalyzed = co_await AnalyzeGetDataPointsInfoResponse();
  }
  if (isAnalyzed && !conflicts_.empty()) {
    co_return co_await ResolveConflicts();
  }
  CloseCheck();
  if (!isAnalyzed) {
    co_return false;
  }
  Log::InfoFormat("{0} {1} no conflicts to resolve. Assigning aliases.", kClassName,
                  "AssignAliasInternal");
  co_return co_await AssignAliases();
}

Task<bool> AssignAliasRequest::AwaitOpenConflicts() {
  const LifetimeScope waiting;
  const auto await = [&waiting](const AliasArgs& container, ResultCallback report) {
    if (!container.dataPointDataProvider->IsResolvingConflict()) {
      return report(true);
    }
    container.dataPointDataProvider->DataConflictResolutionFinished.SubscribeOnce(
        waiting, [report](bool restarts, const std::string& /*error*/) { report(!restarts); });
  };
  Completion<bool> noneRestarts;
  Data::ForEachTogether(containers_, await, noneRestarts.Callback());
  co_return co_await noneRestarts;
}

Task<bool> AssignAliasRequest::Query() {
  if (!service_.IsLoggedIn()) {
    Completion<bool> loggedIn;
    service_.Login(loggedIn.Callback());
    if (!co_await loggedIn) {
      co_return false;
    }
  }
  if (service_.UniqueIdentifier().empty()) {
    Log::ErrorFormat("Unique identifier of service '{0}' is empty. Check service availability.",
                     service_.Key());
    co_return false;
  }
  // Whoever logs in or out from here on, this request is for the account it began with.
  names_ = aliasing_.NamesOf(service_);

  std::string containerKeys;
  for (const AliasArgs& container : containers_) {
    containerKeys += "\n" + container.dataContainerKey;
  }
  Log::InfoFormat(
      "DataPointAliasing AssignDataPointAlias using '{0}' service to Data Containers:{1}",
      service_.Key(), containerKeys);
  std::vector<AliasParameters> aliases;
  for (const Entry& entry : Entries()) {
    aliases.push_back(names_.AliasOf(*entry.provider, entry.profileIdentifier));
  }
  Completion<DataPointResponse> answered;
  aliasing_.Client().GetDataPointsInfo(aliases, answered.Callback());
  const DataPointResponse answer = co_await answered;
  // An alias left out of the answer is not one that leads nowhere: nothing is known of it.
  const auto isAnswered = [&answer](const AliasParameters& alias) {
    const auto& links = *answer.data.aliasParameters;
    return std::ranges::find(links, alias, &DataPointAliasParameters::Alias) != links.end();
  };
  if (!answer.isSuccessful || !answer.data.aliasParameters ||
      !std::ranges::all_of(aliases, isAnswered)) {
    Log::Info("DataPointAliasing AssignDataPointAlias GetDataPointsInfo failed.");
    co_return false;
  }
  hostLinks_ = *answer.data.aliasParameters;
  co_return true;
}

Task<bool> AssignAliasRequest::AnalyzeGetDataPointsInfoResponse() {
  Log::InfoFormat("{0} {1}", kClassName, kAnalysis);
  CachedProviders providers;
  for (const Entry& entry : Entries()) {
    AnalyzeEntry(entry, providers);
  }
  if (providers.empty()) {
    Log::InfoFormat("{0} {1} finished.", kClassName, kAnalysis);
    co_return true;
  }
  Log::InfoFormat("{0} {1} switching '{2}' provider(s) to online mode.", kClassName, kAnalysis,
                  providers.size());
  const bool success = co_await CreateDataPoints(providers);
  Log::InfoFormat("{0} {1} switching provider(s) to online mode success = '{2}'.", kClassName,
                  kAnalysis, success);
  for (const auto& provider : providers) {
    provider->GoOffline();
  }
  if (!success) {
    Log::Info("DataPointAliasing AssignDataPointAlias AnalyzeGetDataPointsInfoResponse failed.");
  }
  co_return success;
}

void AssignAliasRequest::AnalyzeEntry(const Entry& entry,
                                      CachedProviders& providersWithoutDataPoint) {
  const auto& [provider, profileIdentifier] = entry;
  const DataPointAliasParameters own = names_.RecordOf(*provider, profileIdentifier);
  const DataPointAliasParameters* linked = FindOnHost(own.Alias());
  if (linked == nullptr) {
    return;
  }
  if (!linked->dataPointId.empty() && linked->dataPointId != own.dataPointId) {
    conflicts_[provider].push_back(
        {profileIdentifier, ProviderForProfile(provider, profileIdentifier),
         provider->CreateAlternative(profileIdentifier, linked->dataPointId, own.Alias())});
    return;
  }
  if (own.dataPointId.empty()) {
    const auto cached = AsCached(provider);
    if (!cached || !cached->IsOffline() || profileIdentifier != provider->ProfileIdentifier()) {
      return;
    }
    providersWithoutDataPoint.push_back(cached);
  }
  if (linked->dataPointId.empty()) {
    aliasesToAssign_.push_back(entry);
  }
  providersToUpdateCache_.push_back(provider);
}

Task<bool> AssignAliasRequest::CreateDataPoints(CachedProviders providers) {
  // One after another, as the profiles of a container share the stored switch.
  for (const auto& provider : providers) {
    const bool saveToServer = provider->SaveToServer();
    provider->SetSaveToServer(true);
    Completion<std::pair<bool, int>> initialized;
    provider->InitializeWithError(false, initialized.Callback());
    const std::pair<bool, int> outcome = co_await initialized;
    provider->SetSaveToServer(saveToServer);
    // An offline start succeeds too, but with an error code.
    if (!outcome.first || outcome.second != 0) {
      co_return false;
    }
  }
  co_return true;
}

Task<bool> AssignAliasRequest::AssignAliases() {
  if (aliasesToAssign_.empty()) {
    Log::Info("DataPointAliasing AssignDataPointAlias alias already assigned to all data points.");
    co_return true;
  }
  const AliasRecords records = RecordsToAssign();
  LogRecords("AssignDataPointAlias", service_.Key(), records);
  const DataPointDataProvider& first = *aliasesToAssign_.front().provider;
  AliasingService* authorizingService =
      first.ResponseData()
          ? aliasing_.GetAliasingService(*first.ResponseData(), first.ProfileIdentifier())
          : nullptr;
  Completion<bool> assigned;
  aliasing_.SendRecords(&DataPointClient::AssignAliases, records, containers_, authorizingService,
                        assigned.Callback());
  const bool success = co_await assigned;
  Log::InfoFormat("DataPointAliasing AssignDataPointAlias AssignAliases success = '{0}'.", success);
  co_return success;
}

// Conflicts

Task<bool> AssignAliasRequest::ResolveConflicts() {
  if (Core::Data()->IsResolvingConflict()) {
    co_await AwaitOtherResolution();
  }
  std::vector<Completion<Choice>> choices = RaiseConflicts();
  CloseCheck();
  parametersToReplaceAliases_ = RecordsToAssign();
  if (!co_await ApplyChoices(std::move(choices))) {
    Log::Info("Data Point Aliasing failed to resolve conflicts. Failing assign alias request.");
    co_return false;
  }
  for (const ProviderPointer& provider : providersToReplace_) {
    provider->Deinitialize();
  }
  if (!co_await ReplaceAliases()) {
    co_return false;
  }
  co_return co_await TakeAlternativeData();
}

Task<> AssignAliasRequest::AwaitOtherResolution() {
  Completion<Data::DataConflictResolutionStatus> finished;
  const Connection waiting =
      Core::Data()->DataConflictResolutionFinished.Connect(finished.Callback());
  CloseCheck();
  const Data::DataConflictResolutionStatus status = co_await finished;
  if (status.IsCoreRestartRequired()) {
    // The restart discards this request; a failure now would only bother the player.
    const Completion never;
    co_await never;
  }
  OpenCheck();
}

std::vector<Completion<AssignAliasRequest::Choice>> AssignAliasRequest::RaiseConflicts() {
  Log::Info([this] {
    std::string text = fmt::format("{} {} for providers:", kClassName, kResolution);
    for (const auto& [provider, pairs] : conflicts_) {
      text +=
          fmt::format("\n{} with unique data id '{}'. Has '{}' conflicting profiles",
                      AsCached(provider) ? "CachedDataPointDataProvider" : "DataPointDataProvider",
                      provider->DataIdentifier(), pairs.size());
    }
    return text;
  });
  conflictsWereRaised_ = true;
  std::vector<Completion<Choice>> choices;
  for (const auto& [provider, pairs] : conflicts_) {
    Data::ProviderConflicts byProfile;
    for (const ConflictingPair& pair : pairs) {
      byProfile.Add(pair.profileIdentifier, {pair.current, pair.alternative});
    }
    const auto choose = choices.emplace_back().Callback();
    provider->ResolveDataPointConflict(
        byProfile, {std::bind(choose, Choice::UseCurrent),
                    std::bind(choose, Choice::UseAlternative), std::bind(choose, Choice::Failed)});
  }
  return choices;
}

// Every container's answer is awaited, though after a failure none is carried out.
Task<bool> AssignAliasRequest::ApplyChoices(std::vector<Completion<Choice>> choices) {
  const std::vector<ProviderPointer> providers = conflicts_.Keys();
  bool success = true;
  for (std::size_t index = 0; index < providers.size(); ++index) {
    const Completion<Choice>& chosen = choices[index];
    const Choice choice = co_await chosen;
    Log::InfoFormat(MessageOf(choice), kClassName, kResolution, providers[index]->DataIdentifier(),
                    index + 1, providers.size(), success);
    if (!success || choice == Choice::Failed) {
      success = false;
    } else if (choice == Choice::UseCurrent) {
      success = co_await KeepCurrentData(providers[index]);
    } else {
      providersToReplace_.push_back(providers[index]);
    }
  }
  co_return success;
}

const char* AssignAliasRequest::MessageOf(Choice choice) {
  switch (choice) {
    case Choice::UseCurrent:
      return "{0} {1} provider '{2}' use current provider. Finished '{3}/{4}' conflicts. "
             "Resolution successful = '{5}'";
    case Choice::UseAlternative:
      return "{0} {1} provider '{2}' use alternative provider. Finished '{3}/{4}' conflicts.";
    case Choice::Failed:
      break;
  }
  return "{0} {1} provider '{2}' conflict resolution failed. Finished '{3}/{4}' conflicts.";
}

Task<bool> AssignAliasRequest::ReplaceAliases() {
  LogRecords("ReplaceAliasesOnSuccessfulConflictResolution", service_.Key(),
             parametersToReplaceAliases_);
  if (parametersToReplaceAliases_.empty()) {
    co_return true;
  }
  Completion<bool> replaced;
  aliasing_.SendRecords(&DataPointClient::ReplaceAliases, parametersToReplaceAliases_, containers_,
                        &service_, replaced.Callback());
  const bool success = co_await replaced;
  Log::InfoFormat("DataPointAliasing FinishConflictResolution ReplaceAliases success = '{0}'.",
                  success);
  co_return success;
}

Task<bool> AssignAliasRequest::KeepCurrentData(ProviderPointer provider) {
  const ConflictingPairs pairs = conflicts_[provider];
  CachedProviders neverUploaded;
  for (const ConflictingPair& pair : pairs) {
    if (AsCached(pair.current) && pair.current->DataPointId().empty()) {
      neverUploaded.push_back(AsCached(pair.current));
    }
  }
  if (!co_await CreateDataPoints(neverUploaded)) {
    co_return false;
  }
  for (const Data::ProfileDefinition& profile : Core::Data()->GetProfiles()) {
    const std::string& identifier = profile.uniqueIdentifier;
    const auto pair = std::ranges::find(pairs, identifier, &ConflictingPair::profileIdentifier);
    const DataPointAliasParameters* linked = FindOnHost(names_.AliasOf(*provider, identifier));
    if (pair != pairs.end()) {
      parametersToReplaceAliases_.push_back(names_.RecordOf(*pair->current, identifier));
    } else if (linked != nullptr && !linked->dataPointId.empty()) {
      // Without a data point, which unlinks the account's other profiles.
      parametersToReplaceAliases_.push_back(names_.RecordOf(*provider, identifier));
      parametersToReplaceAliases_.back().dataPointId.clear();
    }
  }
  providersToUpdateCache_.push_back(provider);
  co_return true;
}

// Nothing on the device changes until all of the account's data has arrived.
Task<bool> AssignAliasRequest::TakeAlternativeData() {
  ConflictingPairs pairs;
  for (const ProviderPointer& provider : providersToReplace_) {
    std::ranges::copy(conflicts_[provider], std::back_inserter(pairs));
  }
  const auto download = [](const ConflictingPair& pair, ResultCallback report) {
    pair.alternative->IsInitialized() ? report(true) : pair.alternative->Initialize(false, report);
  };
  Completion<bool> downloaded;
  Data::ForEachTogether(pairs, download, downloaded.Callback());
  if (!co_await downloaded) {
    co_return false;
  }

  const auto take = [](const ConflictingPair& pair, ResultCallback next) {
    if (const auto cached = AsCached(pair.current)) {
      return cached->OverrideCacheWithDataPointDataProviderContent(*pair.alternative, next);
    }
    ContainerDataPointParametersProvider(pair.current->DataIdentifier(), pair.profileIdentifier)
        .SetAndSaveDataPointId(pair.alternative->DataPointId(), next);
  };
  Completion<bool> taken;
  Data::ForEachInSequence(pairs, take, taken.Callback());
  co_return co_await taken;
}

// Bookkeeping

void AssignAliasRequest::UpdateCurrentContainersAliases() const {
  for (const ProviderPointer& provider : providersToUpdateCache_) {
    if (provider->ResponseData() && !names_.IsCarriedBy(*provider)) {
      provider->ResponseData()->aliases.push_back(
          names_.AliasOf(*provider, provider->ProfileIdentifier()));
    }
  }
}

void AssignAliasRequest::OpenCheck() const {
  for (const AliasArgs& container : containers_) {
    container.dataPointDataProvider->StartDataConflictCheck();
  }
}

void AssignAliasRequest::CloseCheck() const {
  for (const AliasArgs& container : containers_) {
    container.dataPointDataProvider->FinishDataConflictCheck();
  }
}

std::vector<AssignAliasRequest::Entry> AssignAliasRequest::Entries() const {
  std::vector<Entry> entries;
  for (const AliasArgs& container : containers_) {
    for (const Data::ProfileDefinition& profile : Core::Data()->GetProfiles()) {
      entries.push_back({container.dataPointDataProvider, profile.uniqueIdentifier});
    }
  }
  return entries;
}

const DataPointAliasParameters* AssignAliasRequest::FindOnHost(const AliasParameters& alias) const {
  const auto found = std::ranges::find(hostLinks_, alias, &DataPointAliasParameters::Alias);
  return found == hostLinks_.end() ? nullptr : &*found;
}

AliasRecords AssignAliasRequest::RecordsToAssign() const {
  AliasRecords records;
  for (const Entry& entry : aliasesToAssign_) {
    records.push_back(names_.RecordOf(*entry.provider, entry.profileIdentifier));
  }
  return records;
}

}  // namespace gb::Vorlen::DataPoints
