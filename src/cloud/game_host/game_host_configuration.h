#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/config_node.h"

namespace gb::Vorlen::GameHost {

struct RequestConfiguration {
  int timeoutSeconds = 10;
  bool retryRequestOnFailure = true;
  float retryDelaySeconds = 3;
  /// Attempts in all; 0 never gives up.
  std::uint32_t retryLimit = 3;

  static void Describe(TypeBuilder<RequestConfiguration>& type);
};

struct EndpointConfiguration : RequestConfiguration {
  explicit EndpointConfiguration(std::string name = {}, bool custom = false)
      : endpointName(std::move(name)), useCustomConfiguration(custom) {}

  std::string endpointName;
  /// Otherwise the client's default settings hold.
  bool useCustomConfiguration;

  static void Describe(TypeBuilder<EndpointConfiguration>& type);
};

/// A field of a request's form.
struct RequestParameter {
  std::string key;
  std::string value;

  static void Describe(TypeBuilder<RequestParameter>& type);
};

/// The node "gameHostClient". The address and the signature settings have no coded values.
class GameHostClientConfigNode : public ConfigNode, public IVersionedConfigNode {
 public:
  static constexpr const char* kKey = "gameHostClient";
  static constexpr std::uint32_t kVersion = 1;

  static void Describe(TypeBuilder<GameHostClientConfigNode>& type);

  std::string Key() const override { return kKey; }
  bool UpgradeVersion() override;
  /// Brings a former name in `webRequestType` up to date.
  bool Validate() override;

  std::uint32_t currentVersion = 0;
  std::string webRequestType = "Vorlen.GameHost.GameHostEngineWebRequest";
  /// {0} stands for the endpoint's name.
  std::string serverEndpointUrlFormat;
  EndpointConfiguration startSessionEndpointConfiguration{"StartSession", true};
  EndpointConfiguration validateSessionEndpointConfiguration{"ValidateSession", true};
  RequestConfiguration defaultEndpointConfiguration{.timeoutSeconds = 30};
  /// What is hashed to sign a request: {0} stands for the key, {1} for the random string.
  std::string authenticationStringFormat;
  std::uint32_t randomStringLength = 16;
  std::string authenticationSecretKey;
  bool startSessionOnInitialize = false;
  /// Sent with every request.
  std::vector<RequestParameter> customParameters;
  /// Of version 0.
  int requestTimeoutSeconds = 30;
};

}  // namespace gb::Vorlen::GameHost
