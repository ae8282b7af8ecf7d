/*
 * Defines the configuration node from which FirebaseRemoteConfigHandler takes the key of the
 * remote patch.
 */
#pragma once

#include <string>

#include "framework/config/config_node.h"

namespace gb::Vorlen::Firebase {

enum class RemoteConfigEditorMode { Disabled, UseAndroidConfiguration, UseWebglConfiguration };

struct FirebaseRemoteConfigConfigNode final : ConfigNode {
  // Both the handler's lookup and Key() use this constant, so the two cannot drift apart.
  static constexpr const char* kKey = "core_firebaseRemoteConfig";

  /// The remote key whose value is the patch of the configuration.
  std::string coreDiffKey = "CORE_CONFIG_DIFF";

  // For the authoring tools.
  RemoteConfigEditorMode remoteConfigEditorMode = RemoteConfigEditorMode::Disabled;
  std::string appId;
  std::string apiKey;
  std::string projectId;

  std::string Key() const override { return kKey; }

  static void Describe(TypeBuilder<FirebaseRemoteConfigConfigNode>& type) {
    using Self = FirebaseRemoteConfigConfigNode;
    // Each string is bound to the member beside it. A member left out here is missing from the
    // type's description, so a new one needs its own line.
    type.Name("Vorlen.Firebase.FirebaseRemoteConfigConfigNode")
        .Field("remoteConfigEditorMode", &Self::remoteConfigEditorMode)
        .Field("appId", &Self::appId)
        .Field("apiKey", &Self::apiKey)
        .Field("projectId", &Self::projectId)
        .Field("coreDiffKey", &Self::coreDiffKey);
  }
};

}  // namespace gb::Vorlen::Firebase
