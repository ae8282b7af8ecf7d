#include "cloud/aliasing/data_point_aliasing.h"

#include <algorithm>

#include "cloud/aliasing/assign_alias_request.h"
#include "data/data_service_interface.h"
#include "engine/scene/routine.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::DataPoints {
namespace {

constexpr const char* kPendingClearAliasRequestsDataKey = "pendingClearRequests";
constexpr const char* kLegacyPendingClearsKey = "pendingClearAliasRequests";

Data::Property<PendingClears> StoredClears(const char* key = kPendingClearAliasRequestsDataKey) {
  const auto stored =
      Core::Data()->GetProperty<PendingClears>(key, {}, Core::Data()->InternalContainerKey());
  return stored ? stored : std::make_shared<SmartProperty<PendingClears>>();
}

void CopyLegacyClearRequests() {
  if (Core::Data()->ContainsPropertyKey(kLegacyPendingClearsKey)) {
    StoredClears()->SetValue(StoredClears(kLegacyPendingClearsKey)->Value());
    Core::Data()->DeletePropertyAndSave(kLegacyPendingClearsKey);
  }
}

bool AreInitialized(const std::vector<AliasArgs>& containers) {
  return std::ranges::all_of(containers, [](const AliasArgs& each) {
    return each.dataPointDataProvider->IsInitialized();
  });
}

}  // namespace

void DataPointAliasing::Initialize() {
  for (const AliasingServiceDefinition& definition : configNode_.aliasingServices) {
    if (auto service = ReflectionUtility::CreateInstance<AliasingService>(
            definition.dataPointAliasingServiceType, definition)) {
      aliasingServices_.Add(definition.key, std::move(service));
    } else {
      Log::WarningFormat("Invalid type for aliasing services '{0}'", definition.key);
    }
  }
  if (Core::Data()->InternalContainerKey().empty()) {
    Log::Error(
        "Core.Data.InternalContainerKey is undefined. It is required that it is defined for "
        "DataPointAliasing to work.");
  }
  CopyLegacyClearRequests();
}

void DataPointAliasing::Deinitialize() {
  running_.Reset();
  aliasingServices_.Clear();
  if (std::exchange(pendingAssignAliasRequest_, nullptr)) {
    client_.AbortRequest();
  }
}

// Lookups

AliasingService* DataPointAliasing::TryGetAliasingService(
    const std::string& aliasingServiceKey) const {
  const auto* service = aliasingServices_.Find(aliasingServiceKey);
  return service != nullptr ? service->get() : nullptr;
}

AliasingService* DataPointAliasing::FindServiceOrLog(const std::string& aliasingServiceKey) const {
  AliasingService* service = TryGetAliasingService(aliasingServiceKey);
  if (service == nullptr) {
    Log::ErrorFormat("Invalid aliasing service key '{0}'", aliasingServiceKey);
  }
  return service;
}

AliasingService* DataPointAliasing::GetAliasingService(const DataPointResponseData& data,
                                                       const std::string& profileIdentifier) const {
  for (const AliasParameters& alias : data.aliases) {
    for (const auto& [key, service] : aliasingServices_) {
      if (NamesOf(*service).CreateProfileAliasTypeString(profileIdentifier) == alias.aliasType) {
        return service.get();
      }
    }
  }
  return nullptr;
}

bool DataPointAliasing::HasDataPointAlias(const DataPointDataProvider& provider,
                                          const std::string& aliasingServiceKey,
                                          const std::string& uniqueServiceIdentifier) const {
  const AliasingService* service = TryGetAliasingService(aliasingServiceKey);
  if (service == nullptr) {
    return false;
  }
  if (!service->IsLoggedIn()) {
    Log::WarningFormat(
        "HasAlias was called for aliasing services '{0}', but this service is not signed in. Has "
        "alias will always return false in this case.",
        aliasingServiceKey);
    return false;
  }
  return NamesOf(*service, uniqueServiceIdentifier).IsCarriedBy(provider);
}

// Assigning

void DataPointAliasing::AssignDataPointsAliases(std::vector<AliasArgs> containers,
                                                const std::string& aliasingServiceKey,
                                                AssignAliasCallback callback) {
  if (pendingAssignAliasRequest_) {
    Log::WarningFormat(
        "Cannot assign alias to by '{0}' while another alias assignment request is in progress.",
        aliasingServiceKey);
    return CallIfSet(callback, false, false);
  }
  AliasingService* service = FindServiceOrLog(aliasingServiceKey);
  if (service == nullptr) {
    return CallIfSet(callback, false, false);
  }
  if (!AreInitialized(containers)) {
    Log::Error("Cannot assign alias on provider that is not yet initialized.");
    return CallIfSet(callback, false, false);
  }
  pendingAssignAliasRequest_ =
      std::make_shared<AssignAliasRequest>(*this, *service, std::move(containers));
  // The place is freed first, so that the callback may start another request.
  const auto finish = [this, callback](bool isSuccessful, bool requiresCoreRestart) {
    pendingAssignAliasRequest_.reset();
    CallIfSet(callback, isSuccessful, requiresCoreRestart);
  };
  StartRoutine(running_, AssignAliasRequest::Run(pendingAssignAliasRequest_, finish));
}

void DataPointAliasing::SendRecords(void (DataPointClient::*operation)(const AliasRecords&,
                                                                       DataPointCallback),
                                    AliasRecords records, const std::vector<AliasArgs>& containers,
                                    AliasingService* authorizingService,
                                    Data::ResultCallback callback) {
  DataPointIds ids;
  for (const DataPointAliasParameters& record : records) {
    if (!record.dataPointId.empty()) {
      ids.push_back(record.dataPointId);
    }
  }
  const auto sent = std::make_shared<AliasRecords>(std::move(records));
  const auto updateToken = [sent, containers](const std::string& id, const std::string& token) {
    for (DataPointAliasParameters& record : *sent) {
      if (record.dataPointId == id) {
        record.accessToken = token;
      }
    }
    for (const auto& [key, provider] : containers) {
      if (provider->DataPointId() == id) {
        provider->SetAccessToken(token);
      }
    }
  };
  authorization_.SendAuthorizedRequest(
      ids, authorizingService,
      [this, operation, sent](DataPointCallback done) { (client_.*operation)(*sent, done); },
      updateToken, Guard(running_, [callback](const DataPointResponse& answer) {
        callback(answer.isSuccessful);
      }));
}

// Clearing

void DataPointAliasing::ClearDataPointsAliases(std::vector<AliasArgs> containers,
                                               const std::string& aliasingServiceKey,
                                               Data::ResultCallback callback) {
  AliasingService* service = FindServiceOrLog(aliasingServiceKey);
  if (service == nullptr) {
    return CallIfSet(callback, false);
  }
  if (!service->IsLoggedIn()) {
    Log::WarningFormat("Cannot clear alias when aliasing service '{0}' is logged out.",
                       aliasingServiceKey);
    return CallIfSet(callback, false);
  }
  if (!AreInitialized(containers)) {
    Log::Warning("Cannot clear alias when data container is not initialized.");
    return CallIfSet(callback, false);
  }
  AliasRecords records;
  for (const auto& [key, provider] : containers) {
    for (const Data::ProfileDefinition& profile : Core::Data()->GetProfiles()) {
      records.push_back(NamesOf(*service).RecordOf(*provider, profile.uniqueIdentifier));
    }
  }
  std::erase_if(records, [](const auto& record) { return record.dataPointId.empty(); });
  SendRecords(&DataPointClient::RemoveAliases, std::move(records), containers, service,
              [=, this](bool cleared) { FinishClear(containers, *service, cleared, callback); });
}

void DataPointAliasing::FinishClear(const std::vector<AliasArgs>& containers,
                                    const AliasingService& service, bool cleared,
                                    Data::ResultCallback callback) {
  PendingClears pending = StoredClears()->Value();
  for (const auto& [containerKey, provider] : containers) {
    const AssignAliasData clear{containerKey, service.Key()};
    std::erase(pending, clear);
    if (!cleared) {
      pending.push_back(clear);
    } else if (const auto& data = provider->ResponseData()) {
      const std::string type =
          NamesOf(service).CreateProfileAliasTypeString(provider->ProfileIdentifier());
      std::erase_if(data->aliases, [&type](const auto& alias) { return alias.aliasType == type; });
    }
  }
  StoredClears()->SetValue(std::move(pending));
  Core::Data()->SaveProperty(kPendingClearAliasRequestsDataKey,
                             [callback, cleared](bool /*saved*/) { CallIfSet(callback, cleared); });
}

OrderedMap<std::string, std::vector<std::string>> DataPointAliasing::PendingClearsByService() {
  OrderedMap<std::string, std::vector<std::string>> groups;
  for (const auto stored = StoredClears(); const AssignAliasData& clear : stored->Value()) {
    groups[clear.aliasingServiceKey].push_back(clear.dataContainerKey);
  }
  return groups;
}

}  // namespace gb::Vorlen::DataPoints
