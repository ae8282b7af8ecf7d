#pragma once

#include "cloud/aliasing/alias_names.h"
#include "cloud/data_points/data_point_authorization.h"
#include "data/properties/typed_property.h"

namespace gb::Vorlen::DataPoints {

class AssignAliasRequest;
class DataPointDataProvider;

using ProviderPointer = std::shared_ptr<DataPointDataProvider>;
/// Whether it succeeded, and whether the framework must now restart.
using AssignAliasCallback = std::function<void(bool isSuccessful, bool requiresCoreRestart)>;

/// One container that takes part in an alias request.
struct AliasArgs {
  std::string dataContainerKey;
  ProviderPointer dataPointDataProvider;
};

/// A pending clear: this service's alias has still to be removed from this container.
struct AssignAliasData {
  std::string dataContainerKey;
  std::string aliasingServiceKey;

  bool operator==(const AssignAliasData&) const = default;

  static void Describe(TypeBuilder<AssignAliasData>& type) {
    type.Name("Vorlen.DataPoints.AssignAliasData", "DataPoints")
        .FormerlyKnownAs("DataPointProvider.Aliasing.AssignAliasData");
    type.Field("dataContainerKey", &AssignAliasData::dataContainerKey)
        .Field("aliasingServiceKey", &AssignAliasData::aliasingServiceKey);
  }
};

using PendingClears = std::vector<AssignAliasData>;

/// Links outside accounts to the data points of containers, for every profile, and unlinks them.
/// A clear that the host did not confirm is stored, to be tried again at the next start.
class DataPointAliasing {
 public:
  DataPointAliasing(DataPointClient& client, DataPointAuthorization& authorization,
                    const DataPointConfigNode& configNode)
      : client_(client), authorization_(authorization), configNode_(configNode) {}

  void Initialize();
  /// A pending assignment is dropped without an answer.
  void Deinitialize();

  /// One at a time; a second is refused. When the account already leads to other data, the request
  /// becomes a data conflict and ends once that is resolved.
  void AssignDataPointsAliases(std::vector<AliasArgs> containers,
                               const std::string& aliasingServiceKey, AssignAliasCallback callback);
  void ClearDataPointsAliases(std::vector<AliasArgs> containers,
                              const std::string& aliasingServiceKey, Data::ResultCallback callback);
  /// The stored clears, as container keys by service key.
  OrderedMap<std::string, std::vector<std::string>> PendingClearsByService();

  /// For the account that is logged in, unless another is given. False while none is.
  bool HasDataPointAlias(const DataPointDataProvider& provider,
                         const std::string& aliasingServiceKey,
                         const std::string& uniqueServiceIdentifier) const;

  /// Null for an unknown key.
  AliasingService* TryGetAliasingService(const std::string& aliasingServiceKey) const;
  /// The service whose alias the data point carries for that profile, or null.
  AliasingService* GetAliasingService(const DataPointResponseData& data,
                                      const std::string& profileIdentifier) const;

  // For the requests.
  AliasNames NamesOf(const AliasingService& service,
                     const std::string& uniqueIdentifier = {}) const {
    return {service, configNode_.dataPointClientConfiguration, uniqueIdentifier};
  }
  DataPointClient& Client() const { return client_; }
  /// Sends the records through one of the client's list operations. Renewed tokens go into them
  /// and into the containers' providers.
  void SendRecords(void (DataPointClient::*operation)(const AliasRecords&, DataPointCallback),
                   AliasRecords records, const std::vector<AliasArgs>& containers,
                   AliasingService* authorizingService, Data::ResultCallback callback);

 private:
  AliasingService* FindServiceOrLog(const std::string& aliasingServiceKey) const;
  void FinishClear(const std::vector<AliasArgs>& containers, const AliasingService& service,
                   bool cleared, Data::ResultCallback callback);

  DataPointClient& client_;
  DataPointAuthorization& authorization_;
  const DataPointConfigNode& configNode_;
  OrderedMap<std::string, std::shared_ptr<AliasingService>> aliasingServices_;
  std::shared_ptr<AssignAliasRequest> pendingAssignAliasRequest_;
  LifetimeScope running_;
};

}  // namespace gb::Vorlen::DataPoints
