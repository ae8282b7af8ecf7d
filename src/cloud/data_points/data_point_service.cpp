#include "cloud/data_points/data_point_service.h"

#include <algorithm>

#include "data/containers/data_container_utility.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::DataPoints {
namespace {

void AnswerWithText(const DataPointService::TextCallback& callback, const DataPointResponse& answer,
                    const std::string& result) {
  CallIfSet(callback, answer.isSuccessful,
            answer.isSuccessful ? result : std::to_string(answer.error));
}

}  // namespace

DataPointService::DataPointService()
    : configNode_(DataPointConfigNode::Load()),
      client_(Core::GetService<GameHost::GameHostClient>(),
              configNode_->dataPointClientConfiguration) {}

void DataPointService::Describe(TypeBuilder<DataPointService>& type) {
  type.Name("Vorlen.DataPoints.DataPointService", "DataPoints").Bases<CoreService>();
  type.RequiredServices<GameHost::GameHostClient, Data::IDataService>();
}

void DataPointService::Initialize() {
  aliasing_.Initialize();
  for (const auto& [serviceKey, containerKeys] : aliasing_.PendingClearsByService()) {
    ClearAliases(containerKeys, serviceKey, nullptr);
  }
}

// Lookups

std::shared_ptr<Data::IDataProvider> DataPointService::FindProvider(
    const std::string& dataContainerKey) {
  if (const Data::IDataService* data = Core::Data()) {
    return data->GetDataProvider(dataContainerKey);
  }
  Log::Error(
      "Data service is null. Accessing core when it's deinitialized or wrong configuration of "
      "Services Facade Config Node.");
  return nullptr;
}

void DataPointService::LogInvalidProvider(const std::string& dataContainerKey) {
  Log::ErrorFormat(
      "'{0}' is not valid data container or it does not use DataPointDataProvider as its data "
      "provider.",
      dataContainerKey);
}

std::optional<std::vector<AliasArgs>> DataPointService::FindContainers(
    const Keys& dataContainersKeys) {
  std::vector<AliasArgs> containers;
  for (const std::string& key : dataContainersKeys) {
    containers.push_back({key, TryGetValidDataProvider(key)});
    if (!containers.back().dataPointDataProvider) {
      return std::nullopt;
    }
  }
  return containers;
}

DataPointService::ServiceKey DataPointService::ResolveServiceKey(
    const ServiceKey& aliasingServiceKey) const {
  if (aliasingServiceKey) {
    return aliasingServiceKey;
  }
  const std::string& key = configNode_->defaultAliasingServiceKey;
  if (std::ranges::count(configNode_->aliasingServices, key, &AliasingServiceDefinition::key) > 0) {
    return key;
  }
  Log::ErrorFormat(
      "Default aliasing service is not configured correctly. '{0}' is not valid aliasing service. "
      "Check 'Data Point Data Provider ConfigNode'.",
      key);
  return std::nullopt;
}

// Aliases

void DataPointService::AssignAliases(const Keys& dataContainersKeys,
                                     const ServiceKey& aliasingServiceKey,
                                     AssignAliasCallback callback) {
  const auto containers = FindContainers(dataContainersKeys);
  const ServiceKey serviceKey = containers ? ResolveServiceKey(aliasingServiceKey) : std::nullopt;
  if (!serviceKey) {
    return CallIfSet(callback, false, false);
  }
  aliasing_.AssignDataPointsAliases(*containers, *serviceKey, std::move(callback));
}

void DataPointService::AssignAlias(const std::string& dataContainerKey,
                                   const ServiceKey& aliasingServiceKey, ResultCallback callback) {
  AssignAliases({dataContainerKey}, aliasingServiceKey,
                [callback](bool success, bool /*restarts*/) { CallIfSet(callback, success); });
}

void DataPointService::ClearAliases(const Keys& dataContainersKeys,
                                    const ServiceKey& aliasingServiceKey, ResultCallback callback) {
  const auto containers = FindContainers(dataContainersKeys);
  const ServiceKey serviceKey = containers ? ResolveServiceKey(aliasingServiceKey) : std::nullopt;
  if (!serviceKey) {
    return CallIfSet(callback, false);
  }
  aliasing_.ClearDataPointsAliases(*containers, *serviceKey, std::move(callback));
}

bool DataPointService::HasAlias(const std::string& dataContainerKey,
                                const ServiceKey& aliasingServiceKey,
                                const std::string& aliasingServiceUniqueIdentifier) const {
  const auto provider = TryGetValidDataProvider(dataContainerKey);
  const ServiceKey serviceKey = provider ? ResolveServiceKey(aliasingServiceKey) : std::nullopt;
  return serviceKey &&
         aliasing_.HasDataPointAlias(*provider, *serviceKey, aliasingServiceUniqueIdentifier);
}

bool DataPointService::AllHaveAlias(const Keys& dataContainersKeys,
                                    const ServiceKey& aliasingServiceKey) const {
  return std::ranges::all_of(dataContainersKeys,
                             [&](const auto& key) { return HasAlias(key, aliasingServiceKey); });
}

std::optional<std::vector<AliasParameters>> DataPointService::GetAliases(
    const std::string& dataContainerKey) {
  const auto provider = TryGetValidDataProvider(dataContainerKey);
  if (!provider || !provider->ResponseData()) {
    return std::nullopt;
  }
  return provider->ResponseData()->aliases;
}

// Data points

void DataPointService::GetAccessCode(const std::string& dataContainerKey, TextCallback callback) {
  const auto provider = TryGetValidDataProvider(dataContainerKey);
  if (!provider) {
    return CallIfSet(callback, false, "");
  }
  if (provider->DataPointId().empty()) {
    return CallIfSet(callback, false, std::to_string(DataPointError::kDataPointNotInitialized));
  }
  client_.GetAccessCode(provider->DataPointId(), [callback](const DataPointResponse& answer) {
    AnswerWithText(callback, answer, answer.accessCode);
  });
}

void DataPointService::GetDataPointWithAlias(const std::string& dataContainerKey,
                                             const AliasParameters& alias, TextCallback callback) {
  if (!TryGetValidDataProvider(dataContainerKey)) {
    return CallIfSet(callback, false, "");
  }
  client_.GetDataPointWithAlias(alias, [callback](const DataPointResponse& answer) {
    Log::ErrorFormat("{0}: Err = {1}", answer.isSuccessful, answer.error);
    AnswerWithText(callback, answer, answer.data.dataPointId);
  });
}

std::string DataPointService::GetDataPointId(const std::string& dataContainerKey,
                                             const std::string& profileKey) {
  const auto provider = TryGetValidDataProvider(dataContainerKey);
  if (!provider) {
    return {};
  }
  const Data::ProfileDefinition* profile = Core::Data()->GetProfile(profileKey);
  if (profile == nullptr) {
    Log::ErrorFormat("Unable to find profile with key '{0}'", profileKey);
    return {};
  }
  return StoredDataPointId(provider->DataIdentifier(), profile->uniqueIdentifier);
}

void DataPointService::AuthorizeUser(const ProviderPointer& dataProvider,
                                     const ServiceKey& aliasingServiceKey,
                                     DataPointCallback callback) {
  if (!dataProvider) {
    throw ArgumentNullException("dataProvider");
  }
  const std::string key = aliasingServiceKey.value_or(configNode_->defaultAliasingServiceKey);
  AliasingService* service = TryGetAliasingService(key);
  if (service == nullptr) {
    throw std::invalid_argument("Failed to get aliasing service with key '" + key + "'");
  }
  const std::string id = dataProvider->DataPointId();
  authorization_.AuthorizeUser({id}, service, [=](const DataPointResponse& answer) {
    if (answer.isSuccessful && answer.data.accessTokens.Contains(id)) {
      dataProvider->SetAccessToken(answer.data.AccessTokenOf(id));
    } else if (answer.isSuccessful) {
      Log::ErrorFormat(
          "Failed to find access token for data point '{0}' even though authorization was "
          "successful.",
          id);
    }
    CallIfSet(callback, answer);
  });
}

void DataPointService::CreateReadOnlyDataContainer(
    const std::string& dataPointId, const std::string& dataContainerKey,
    std::function<void(std::shared_ptr<Data::IReadonlyDataContainer>)> callback) {
  const ProviderPointer provider =
      openingProviders_.emplace_back(std::make_shared<DataPointDataProvider>());
  provider->SetDataIdentifier("createdContainer_" + dataPointId);
  provider->SetDataPointId(dataPointId);
  provider->Initialize(true, [=, this, opening = std::weak_ptr(provider)](bool /*success*/) {
    const ProviderPointer opened = opening.lock();
    std::erase(openingProviders_, opened);
    CallIfSet(callback,
              Data::DataContainerUtility::CreateAndSetupDataContainer(dataContainerKey, opened));
  });
}

void DataPointService::MoveAliases(const ProviderPointer& provider,
                                   const std::string& formerDataPointId, ResultCallback callback) {
  std::vector<AliasingService*> services;
  std::vector<AliasParameters> aliases;
  for (const AliasingServiceDefinition& definition : configNode_->aliasingServices) {
    AliasingService* service = aliasing_.TryGetAliasingService(definition.key);
    if (service != nullptr && service->IsLoggedIn() && !service->UniqueIdentifier().empty()) {
      services.push_back(service);
      aliases.push_back(
          aliasing_.NamesOf(*service).AliasOf(*provider, provider->ProfileIdentifier()));
    }
  }
  if (aliases.empty()) {
    return CallIfSet(callback, false);
  }
  client_.GetDataPointsInfo(aliases, [=, this](const DataPointResponse& answer) {
    if (!answer.isSuccessful || !answer.data.aliasParameters) {
      return CallIfSet(callback, false);
    }
    AliasRecords records;
    AliasingService* authorizing = nullptr;
    for (std::size_t index = 0; index < aliases.size(); ++index) {
      const auto& links = *answer.data.aliasParameters;
      const auto link = std::ranges::find(links, aliases[index], &DataPointAliasParameters::Alias);
      if (link != links.end() && link->dataPointId == formerDataPointId) {
        records.push_back(
            aliasing_.NamesOf(*services[index]).RecordOf(*provider, provider->ProfileIdentifier()));
        authorizing = services[index];
      }
    }
    if (records.empty()) {
      return CallIfSet(callback, true);
    }
    Log::InfoFormat("The account follows the device from the data point '{0}' to '{1}'.",
                    formerDataPointId, provider->DataPointId());
    aliasing_.SendRecords(&DataPointClient::ReplaceAliases, records, {{"", provider}}, authorizing,
                          [provider, records, callback](bool moved) {
                            if (moved && provider->ResponseData()) {
                              for (const DataPointAliasParameters& record : records) {
                                provider->ResponseData()->aliases.push_back(record.Alias());
                              }
                            }
                            CallIfSet(callback, moved);
                          });
  });
}

void DataPointService::UpdateDataPoint(const DataPointResponseData& data,
                                       const std::string& profileIdentifier,
                                       const std::string& accessToken,
                                       std::function<void(const std::string&)> updateAccessToken,
                                       DataPointCallback callback) {
  const auto token = std::make_shared<std::string>(accessToken);
  authorization_.SendAuthorizedRequest(
      {data.dataPointId}, GetAliasingService(data, profileIdentifier),
      [this, id = data.dataPointId, contents = data.contents, token](DataPointCallback done) {
        client_.UpdateDataPoint(id, *token, *contents, std::move(done));
      },
      [token, updateAccessToken](const std::string& /*dataPointId*/, const std::string& renewed) {
        *token = renewed;
        updateAccessToken(renewed);
      },
      std::move(callback));
}

}  // namespace gb::Vorlen::DataPoints
