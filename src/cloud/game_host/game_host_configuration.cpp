/*
 * Registers the client's settings by name with the type system and brings older stored values up
 * to date. UpgradeVersion() carries a version 0 timeout into defaultEndpointConfiguration, and
 * Validate() replaces a former transport type name; both tell by their result whether they changed
 * the node. Endpoint settings take the retry and timeout fields from a shared base, so those are
 * described once.
 */
#include "cloud/game_host/game_host_configuration.h"

#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::GameHost {

bool GameHostClientConfigNode::UpgradeVersion() {
  // Has to come before the exchange below, which overwrites the version. A version 0 node with
  // requestTimeoutSeconds 45 ends with a default timeout of 45 and version 1, and gives true; a
  // second call copies nothing and gives false.
  if (currentVersion == 0) {
    defaultEndpointConfiguration.timeoutSeconds = requestTimeoutSeconds;
  }
  return std::exchange(currentVersion, kVersion) != kVersion;
}

bool GameHostClientConfigNode::Validate() {
  const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(webRequestType);
  // Only a former name goes on from here: a name that is unknown, or current already, stays as it
  // is and gives false.
  if (type == nullptr || ReflectionUtility::GetType(webRequestType) != nullptr) {
    return false;
  }
  webRequestType = type->fullName;
  return true;
}

void RequestConfiguration::Describe(TypeBuilder<RequestConfiguration>& type) {
  using Self = RequestConfiguration;
  type.Field("timeoutSeconds", &Self::timeoutSeconds)
      .Field("retryRequestOnFailure", &Self::retryRequestOnFailure)
      .Field("retryDelaySeconds", &Self::retryDelaySeconds)
      .Field("retryLimit", &Self::retryLimit);
}

void EndpointConfiguration::Describe(TypeBuilder<EndpointConfiguration>& type) {
  type.Bases<RequestConfiguration>()
      .Field("endpointName", &EndpointConfiguration::endpointName)
      .Field("useCustomConfiguration", &EndpointConfiguration::useCustomConfiguration);
}

void RequestParameter::Describe(TypeBuilder<RequestParameter>& type) {
  type.Field("key", &RequestParameter::key).Field("value", &RequestParameter::value);
}

void GameHostClientConfigNode::Describe(TypeBuilder<GameHostClientConfigNode>& type) {
  using Self = GameHostClientConfigNode;
  type.Name("Vorlen.GameHost.Configuration.GameHostClientConfigNode", "GameHost");
  type.Field("currentVersion", &Self::currentVersion)
      .Field("webRequestType", &Self::webRequestType)
      .Field("serverEndpointUrlFormat", &Self::serverEndpointUrlFormat)
      .Field("startSessionEndpointConfiguration", &Self::startSessionEndpointConfiguration)
      .Field("validateSessionEndpointConfiguration", &Self::validateSessionEndpointConfiguration)
      .Field("defaultEndpointConfiguration", &Self::defaultEndpointConfiguration)
      .Field("authenticationStringFormat", &Self::authenticationStringFormat)
      .Field("randomStringLength", &Self::randomStringLength)
      .Field("authenticationSecretKey", &Self::authenticationSecretKey)
      .Field("startSessionOnInitialize", &Self::startSessionOnInitialize)
      .Field("customParameters", &Self::customParameters)
      .Field("requestTimeoutSeconds", &Self::requestTimeoutSeconds);
}

}  // namespace gb::Vorlen::GameHost
