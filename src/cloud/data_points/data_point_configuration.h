#pragma once

#include "cloud/game_host/game_host_configuration.h"

namespace gb::Vorlen::DataPoints {

struct DataPointClientConfiguration {
  using Endpoint = GameHost::EndpointConfiguration;

  Endpoint updateDatapointEndpointConfiguration{"UpdateDatapoint"};
  Endpoint getDatapointEndpointConfiguration{"GetDatapoint"};
  Endpoint getDatapointsInfoEndpointConfiguration{"GetDatapointsInfo"};
  Endpoint getDatapointAccessCodeEndpointConfiguration{"GetDatapointAccessCode"};
  Endpoint manageDatapointAliasEndpointConfiguration{"ManageDatapointAlias"};
  Endpoint manageDatapointsAliasesEndpointConfiguration{"ManageDatapointsAliases"};
  Endpoint overrideDatapointAppIdEndpointConfiguration{"OverrideApplicationID"};
  Endpoint loginWithDeviceEndpointConfiguration{"AuthorizeDatapointAccessWithDeviceId"};
  Endpoint loginWithGameCenterEndpointConfiguration{"AuthorizeDatapointAccessWithGameCenter"};
  Endpoint loginWithGooglePlayEndpointConfiguration{"AuthorizeDatapointAccessWithGooglePlay"};
  bool compressRequestsPayload = true;
  bool acceptCompressedResponses = true;
  bool requireUniqueAppId = true;
  std::string uniqueAppId;

  static void Describe(TypeBuilder<DataPointClientConfiguration>& type);
};

struct AliasingServiceDefinition {
  /// The name that callers use.
  std::string key;
  std::string dataPointAliasingServiceType;

  static void Describe(TypeBuilder<AliasingServiceDefinition>& type);
};

struct CachedDataPointDataProviderConfiguration {
  /// Holds until a provider's own switch is set.
  bool defaultSaveToServer = false;
  /// A failed online start still initializes the provider, offline.
  bool initializeOnFailedServerConnection = true;
  /// The first start is offline, even when it need not be.
  bool forceOfflineInitialization = false;

  static void Describe(TypeBuilder<CachedDataPointDataProviderConfiguration>& type);
};

/// Kept for the authoring tool; the game does not read it.
struct ForcedDataPointIdConfiguration {
  std::string dataPointId;
  std::string dataContainerUniqueDataId;
  bool forceDataPointIdInEditor = false;

  static void Describe(TypeBuilder<ForcedDataPointIdConfiguration>& type);
};

/// The node "dataPointService".
class DataPointConfigNode : public ConfigNode, public IVersionedConfigNode {
 public:
  static constexpr const char* kConfigKey = "dataPointService";
  static constexpr std::uint32_t kVersion = 1;

  /// The node of the running configuration.
  static std::shared_ptr<DataPointConfigNode> Load();
  static void Describe(TypeBuilder<DataPointConfigNode>& type);

  std::string Key() const override { return kConfigKey; }
  bool UpgradeVersion() override;
  /// Gives the client this node's application id, or a new one if it needs one and there is none.
  bool Validate() override;

  std::uint32_t currentVersion = 0;
  // Of version 0.
  bool defaultSaveToServerCachedDataProvider = false;
  std::string serializedGenericData;

  DataPointClientConfiguration dataPointClientConfiguration;
  std::string defaultAliasingServiceKey;
  std::vector<AliasingServiceDefinition> aliasingServices;
  CachedDataPointDataProviderConfiguration cachedDataPointDataProviderConfiguration;
  std::vector<ForcedDataPointIdConfiguration> editorForcedDataPointIdentifiers;
  std::string uniqueAppId;
};

}  // namespace gb::Vorlen::DataPoints
