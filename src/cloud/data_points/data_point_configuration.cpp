#include "cloud/data_points/data_point_configuration.h"

#include "base/random_guid.h"
#include "framework/core/core.h"
#include "framework/serialization/json.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::DataPoints {
namespace {

std::vector<AliasingServiceDefinition> ReadVersionZeroServices(const std::string& json) {
  std::vector<AliasingServiceDefinition> services;
  const auto list = json.empty() ? nullptr
                                 : Json::GetPropertyTreeFromJson(json, Json::kOwnFiles)
                                       ->GetPropertyTree("aliasingServices");
  while (const auto entry =
             list ? list->GetPropertyTree(std::to_string(services.size())) : nullptr) {
    const std::string typeName =
        entry->GetValue("dataPointAliasingServiceType/core_InstanceValue").value_or("");
    const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    services.push_back({entry->GetValue("key/core_InstanceValue").value_or(""),
                        type != nullptr ? type->fullName : typeName});
  }
  return services;
}

}  // namespace

std::shared_ptr<DataPointConfigNode> DataPointConfigNode::Load() {
  return Core::Config().GetDeserializedPropertyTree<DataPointConfigNode>(kConfigKey);
}

bool DataPointConfigNode::UpgradeVersion() {
  if (currentVersion == 0) {
    aliasingServices = ReadVersionZeroServices(serializedGenericData);
    cachedDataPointDataProviderConfiguration = {defaultSaveToServerCachedDataProvider};
  }
  return std::exchange(currentVersion, kVersion) != kVersion;
}

bool DataPointConfigNode::Validate() {
  std::string& clientAppId = dataPointClientConfiguration.uniqueAppId;
  const std::string before = clientAppId;
  if (!uniqueAppId.empty()) {
    clientAppId = uniqueAppId;
  } else if (dataPointClientConfiguration.requireUniqueAppId && clientAppId.empty()) {
    clientAppId = RandomGuid();
  }
  return clientAppId != before;
}

void DataPointClientConfiguration::Describe(TypeBuilder<DataPointClientConfiguration>& type) {
  using Self = DataPointClientConfiguration;
  type.Field("updateDatapointEndpointConfiguration", &Self::updateDatapointEndpointConfiguration)
      .Field("getDatapointEndpointConfiguration", &Self::getDatapointEndpointConfiguration)
      .Field("getDatapointsInfoEndpointConfiguration",
             &Self::getDatapointsInfoEndpointConfiguration)
      .Field("getDatapointAccessCodeEndpointConfiguration",
             &Self::getDatapointAccessCodeEndpointConfiguration)
      .Field("manageDatapointAliasEndpointConfiguration",
             &Self::manageDatapointAliasEndpointConfiguration)
      .Field("manageDatapointsAliasesEndpointConfiguration",
             &Self::manageDatapointsAliasesEndpointConfiguration)
      .Field("overrideDatapointAppIdEndpointConfiguration",
             &Self::overrideDatapointAppIdEndpointConfiguration)
      .Field("loginWithDeviceEndpointConfiguration", &Self::loginWithDeviceEndpointConfiguration)
      .Field("loginWithGameCenterEndpointConfiguration",
             &Self::loginWithGameCenterEndpointConfiguration)
      .Field("loginWithGooglePlayEndpointConfiguration",
             &Self::loginWithGooglePlayEndpointConfiguration)
      .Field("compressRequestsPayload", &Self::compressRequestsPayload)
      .Field("acceptCompressedResponses", &Self::acceptCompressedResponses)
      .Field("requireUniqueAppId", &Self::requireUniqueAppId)
      .Field("uniqueAppId", &Self::uniqueAppId);
}

void AliasingServiceDefinition::Describe(TypeBuilder<AliasingServiceDefinition>& type) {
  using Self = AliasingServiceDefinition;
  type.Field("key", &Self::key)
      .Field("dataPointAliasingServiceType", &Self::dataPointAliasingServiceType);
}

void CachedDataPointDataProviderConfiguration::Describe(
    TypeBuilder<CachedDataPointDataProviderConfiguration>& type) {
  using Self = CachedDataPointDataProviderConfiguration;
  type.Field("defaultSaveToServer", &Self::defaultSaveToServer)
      .Field("initializeOnFailedServerConnection", &Self::initializeOnFailedServerConnection)
      .Field("forceOfflineInitialization", &Self::forceOfflineInitialization);
}

void ForcedDataPointIdConfiguration::Describe(TypeBuilder<ForcedDataPointIdConfiguration>& type) {
  using Self = ForcedDataPointIdConfiguration;
  type.Field("dataPointId", &Self::dataPointId)
      .Field("dataContainerUniqueDataId", &Self::dataContainerUniqueDataId)
      .Field("forceDataPointIdInEditor", &Self::forceDataPointIdInEditor);
}

void DataPointConfigNode::Describe(TypeBuilder<DataPointConfigNode>& type) {
  using Self = DataPointConfigNode;
  type.Name("Vorlen.DataPoints.Configuration.DataPointConfigNode", "DataPoints");
  type.Field("currentVersion", &Self::currentVersion)
      .Field("defaultSaveToServerCachedDataProvider", &Self::defaultSaveToServerCachedDataProvider)
      .Field("serializedGenericData", &Self::serializedGenericData)
      .Field("dataPointClientConfiguration", &Self::dataPointClientConfiguration)
      .Field("defaultAliasingServiceKey", &Self::defaultAliasingServiceKey)
      .Field("aliasingServices", &Self::aliasingServices)
      .Field("cachedDataPointDataProviderConfiguration",
             &Self::cachedDataPointDataProviderConfiguration)
      .Field("editorForcedDataPointIdentifiers", &Self::editorForcedDataPointIdentifiers)
      .Field("uniqueAppId", &Self::uniqueAppId);
}

}  // namespace gb::Vorlen::DataPoints
