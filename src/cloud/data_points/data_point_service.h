#pragma once

#include "cloud/aliasing/data_point_aliasing.h"
#include "cloud/providers/data_point_data_provider.h"

namespace gb::Vorlen::Data {
class IReadonlyDataContainer;
}

namespace gb::Vorlen::DataPoints {

/// The door to the cloud data, by container key. A key whose container is not kept in a data point
/// is logged and answered with false. Without a service key, the default aliasing service is meant.
class DataPointService final : public CoreService {
 public:
  using Keys = std::vector<std::string>;
  using ServiceKey = std::optional<std::string>;
  /// The text is the result, or else the error code.
  using TextCallback = std::function<void(bool success, const std::string& text)>;

  DataPointService();
  static void Describe(TypeBuilder<DataPointService>& type);

  template <class T = DataPointDataProvider>
  static std::shared_ptr<T> TryGetValidDataProvider(const std::string& dataContainerKey) {
    auto provider = std::dynamic_pointer_cast<T>(FindProvider(dataContainerKey));
    if (!provider) {
      LogInvalidProvider(dataContainerKey);
    }
    return provider;
  }

  // Aliases

  void AssignAliases(const Keys& dataContainersKeys, const ServiceKey& aliasingServiceKey,
                     AssignAliasCallback callback);
  void AssignAlias(const std::string& dataContainerKey, const ServiceKey& aliasingServiceKey,
                   ResultCallback callback);
  void ClearAliases(const Keys& dataContainersKeys, const ServiceKey& aliasingServiceKey,
                    ResultCallback callback);
  void ClearAlias(const std::string& dataContainerKey, const ServiceKey& aliasingServiceKey,
                  ResultCallback callback) {
    ClearAliases({dataContainerKey}, aliasingServiceKey, std::move(callback));
  }

  /// For the account that is logged in, unless another is given.
  bool HasAlias(const std::string& dataContainerKey, const ServiceKey& aliasingServiceKey = {},
                const std::string& aliasingServiceUniqueIdentifier = {}) const;
  bool AllHaveAlias(const Keys& dataContainersKeys,
                    const ServiceKey& aliasingServiceKey = {}) const;
  /// Nothing until the container's data point has been downloaded.
  static std::optional<std::vector<AliasParameters>> GetAliases(
      const std::string& dataContainerKey);

  AliasingService* TryGetAliasingService(const std::string& aliasingServiceKey) const {
    return aliasing_.TryGetAliasingService(aliasingServiceKey);
  }
  AliasingService* GetAliasingService(const DataPointResponseData& data,
                                      const std::string& profileIdentifier) const {
    return aliasing_.GetAliasingService(data, profileIdentifier);
  }

  // Data points

  void GetAccessCode(const std::string& dataContainerKey, TextCallback callback);
  void GetDataPointWithAlias(const std::string& dataContainerKey, const AliasParameters& alias,
                             TextCallback callback);
  /// Empty when there is none.
  static std::string GetDataPointId(const std::string& dataContainerKey,
                                    const std::string& profileKey);
  /// Gives the provider its access token.
  /// @throws std::invalid_argument for an unknown service.
  void AuthorizeUser(const ProviderPointer& dataProvider, const ServiceKey& aliasingServiceKey,
                     DataPointCallback callback);
  /// Reads any data point in the stored form of that container. Check `IsInitialized` of the
  /// result, which is null for an unknown key.
  void CreateReadOnlyDataContainer(
      const std::string& dataPointId, const std::string& dataContainerKey,
      std::function<void(std::shared_ptr<Data::IReadonlyDataContainer>)> callback);

  // For the providers

  DataPointClient& Client() { return client_; }
  DataPointAuthorization& Authorization() { return authorization_; }
  /// Moves each alias of the logged-in accounts that still leads to a data point that the provider
  /// has left to the one it has now, as keeping the device's data does. Tells whether none is left
  /// behind; false, with nothing asked, while no account is logged in.
  void MoveAliases(const ProviderPointer& provider, const std::string& formerDataPointId,
                   ResultCallback callback);
  /// Uploads the contents of `data`, authorizing once more if the host asks for that.
  void UpdateDataPoint(const DataPointResponseData& data, const std::string& profileIdentifier,
                       const std::string& accessToken,
                       std::function<void(const std::string&)> updateAccessToken,
                       DataPointCallback callback);

 private:
  void Initialize() override;
  void Deinitialize() override { aliasing_.Deinitialize(); }

  static std::shared_ptr<Data::IDataProvider> FindProvider(const std::string& dataContainerKey);
  static void LogInvalidProvider(const std::string& dataContainerKey);
  /// Nothing unless every key has a provider.
  static std::optional<std::vector<AliasArgs>> FindContainers(const Keys& dataContainersKeys);
  /// Nothing, and logged, if the default is meant and is not among the configured services.
  ServiceKey ResolveServiceKey(const ServiceKey& aliasingServiceKey) const;

  std::shared_ptr<DataPointConfigNode> configNode_;
  DataPointClient client_;
  DataPointAuthorization authorization_{client_};
  DataPointAliasing aliasing_{client_, authorization_, *configNode_};
  /// Those of read-only containers that are still downloading.
  std::vector<ProviderPointer> openingProviders_;
};

}  // namespace gb::Vorlen::DataPoints
