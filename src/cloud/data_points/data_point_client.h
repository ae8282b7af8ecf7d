#pragma once

#include "base/handle.h"
#include "cloud/data_points/data_point_configuration.h"
#include "cloud/data_points/data_point_response.h"
#include "cloud/game_host/game_host_client.h"

namespace gb::Vorlen::DataPoints {

using DataPointIds = std::vector<std::string>;
using AliasRecords = std::vector<DataPointAliasParameters>;

/// The data point endpoints of the game host. An empty id, alias type or alias id goes through
/// `Exceptions::Throw`, and nothing is sent or answered.
class DataPointClient {
 public:
  using LoginParameters = OrderedMap<std::string, NullableString>;

  /// The configuration must outlive the client.
  DataPointClient(GameHost::GameHostClient* gameHostClient,
                  const DataPointClientConfiguration& configuration)
      : gameHostClient_(gameHostClient), configuration_(configuration) {}

  /// Null if there is none.
  GameHost::GameHostClient* HostClient() const { return gameHostClient_; }
  bool IsInitialized() const { return gameHostClient_ && gameHostClient_->IsInitialized(); }
  void ValidateSession(GameHost::GameHostClient::ValidationCallback callback);
  void AbortRequest();

  /// Has the host make a new one. An answer that names a data point with a save is a failed one.
  void GetDataPoint(bool useSeparateSession, DataPointCallback callback);
  void GetDataPoint(const std::string& dataPointId, bool useSeparateSession,
                    DataPointCallback callback);
  void GetDataPointWithAlias(const AliasParameters& alias, DataPointCallback callback);
  /// Replaces the whole contents. Without a time stamp it takes the clock's, made later than any
  /// it took before, since the host drops an upload that is older than one it has applied.
  void UpdateDataPoint(const std::string& dataPointId, const std::string& accessToken,
                       const PropertyTree& propertyTree, DataPointCallback callback,
                       std::optional<DateTime> timeStamp = {});
  void GetDataPointsInfo(const std::vector<AliasParameters>& aliases, DataPointCallback callback);
  void GetAccessCode(const std::string& dataPointId, DataPointCallback callback);
  void OverrideAppId(const std::string& dataPointId, std::function<void(bool)> callback);

  void AssignAlias(const std::string& dataPointId, const AliasParameters& alias,
                   DataPointCallback callback);
  void ReplaceAlias(const std::string& newDataPointId, const AliasParameters& alias,
                    DataPointCallback callback);
  void RemoveAlias(const std::string& dataPointId, const std::string& aliasType,
                   DataPointCallback callback);
  void AssignAliases(const AliasRecords& records, DataPointCallback callback);
  void RemoveAliases(const AliasRecords& records, DataPointCallback callback);
  /// A record without a data point id unlinks its alias.
  void ReplaceAliases(const AliasRecords& records, DataPointCallback callback);

  // These answer with an access token for each data point.
  void LoginWithDeviceId(const DataPointIds& ids, const LoginParameters& parameters,
                         DataPointCallback callback);
  void LoginWithGameCenter(const DataPointIds& ids, const LoginParameters& parameters,
                           DataPointCallback callback);
  void LoginWithGooglePlay(const DataPointIds& ids, const LoginParameters& parameters,
                           DataPointCallback callback);

 private:
  using Args = GameHost::GameHostRequestArgs;

  Args Download(bool useSeparateSession) const;
  Args Upload(const GameHost::EndpointConfiguration& endpoint) const;
  void ManageAlias(const std::string& dataPointId, const AliasParameters& alias,
                   std::string_view mode, DataPointCallback callback);
  void ManageAliases(const AliasRecords& records, std::string_view mode,
                     DataPointCallback callback);
  void Login(const GameHost::EndpointConfiguration& endpoint, const DataPointIds& ids,
             const LoginParameters& parameters, DataPointCallback callback);
  void SendRequest(Args args, DataPointCallback callback);

  Handle<GameHost::GameHostClient> gameHostClient_;
  const DataPointClientConfiguration& configuration_;
  DateTime lastTimeStamp_;
};

}  // namespace gb::Vorlen::DataPoints
