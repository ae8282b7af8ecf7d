/*
 * Patches the core configuration with a diff found among the remote values, and calls the callback
 * given to Initialize when the attempt has ended, with or without a patch. The key and the wait
 * setting decide whether it fetches at once or after Core::InitializationSucceeded.
 * GetRemoteConfig then listens for both results, and either leads to Finish. The stages share
 * listening_, which is reset before the next one subscribes.
 */
#include "framework/platform_services/firebase/firebase_remote_config_handler.h"

#include "base/diagnostics.h"
#include "framework/config/config_tools.h"
#include "framework/config/framework_config_nodes.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/platform_services/firebase/firebase_remote_config_node.h"
#include "framework/platform_services/firebase/firebase_wrapper.h"
#include "platform/sdk/remote_config_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::Firebase {
namespace {

constexpr const char* kEmptyKeyMessage =
    "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote "
    "diff.";

}  // namespace

void FirebaseRemoteConfigHandler::Initialize(Action configDownloadedCallback) {
  using Node = FirebaseRemoteConfigConfigNode;
  using Facade = ServicesFacadeConfigNode;
  patchingCompleted_ = std::move(configDownloadedCallback);
  coreDiffKey_ = Core::Config().GetConfigNode<Node>(Node::kKey)->coreDiffKey;
  const bool wait = Core::Config().GetConfigNode<Facade>(Facade::kConfigKey)->waitForRemoteConfig;

  if (coreDiffKey_.empty() && wait) {
    throw std::runtime_error(kEmptyKeyMessage);
  }
  if (coreDiffKey_.empty()) {
    Log::Warning(kEmptyKeyMessage);
    Finish();
  } else if (wait) {
    FetchBeforeServices();
  } else {
    // The callback too waits here for the end of the fetch, not just for the core's start.
    Core::InitializationSucceeded.Subscribe(listening_, [this] { GetRemoteConfig(); });
  }
}

void FirebaseRemoteConfigHandler::Deinitialize(Action callback) {
  // Ends the listening without calling patchingCompleted_. A fetch under way may still end, but no
  // longer reaches this handler.
  listening_.Reset();
  CallIfSet(callback);
}

void FirebaseRemoteConfigHandler::FetchBeforeServices() {
  Log::Info("Waiting for config.");
  // The remote configuration service requires the Firebase service. This path runs ahead of the
  // services, so it keeps the same order by hand.
  FirebaseWrapper::Firebase().Initialize();
  IFirebaseRemoteConfig& remote = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
  // In either case no report of its start will come, and the services would wait for ever.
  if (remote.IsRemoteConfigInitialized() || !platform::FindSdk<platform::RemoteConfigSdk>()) {
    GetRemoteConfig();
    return;
  }
  remote.FirebaseRemoteConfigInitializedSuccessful.Subscribe(listening_,
                                                             [this] { GetRemoteConfig(); });
  remote.Initialize();
}

void FirebaseRemoteConfigHandler::GetRemoteConfig() {
  // Drops the subscription that led here, so a second report of a start cannot begin another
  // fetch.
  listening_.Reset();
  IFirebaseRemoteConfig& remote = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
  remote.RemoteConfigLoadingSucceeded.Subscribe(listening_, [this](const RemoteValues& values) {
    RunLogged([&] { OnLoaded(values); });
    // Outside the lambda, so it is reached also when OnLoaded returns early for want of the key.
    Finish();
  });
  remote.RemoteConfigLoadingFailed.Subscribe(listening_, [this] {
    Log::Error("Downloading Firebase Remote Config failed.");
    Finish();
  });
  Log::Info("Fetching remote config.");
  remote.FetchRemoteConfig();
}

void FirebaseRemoteConfigHandler::OnLoaded(const RemoteValues& values) {
  const std::string* diff = values.Find(coreDiffKey_);
  if (!diff) {
    Log::WarningFormat(
        "Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: {0}",
        coreDiffKey_);
    return;
  }
  if (!diff->empty()) {
    ConfigTools::ApplyPatch(*diff, true);
  }
  Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
}

void FirebaseRemoteConfigHandler::Finish() {
  // The remote configuration is shared and outlives this work; without the reset, a later fetch by
  // someone else would apply the patch again.
  listening_.Reset();
  CallOnce(patchingCompleted_);
}

}  // namespace gb::Vorlen::Firebase
