/*
 * Applies the patch held in a plug-in parameter, first when both the core and the plug-ins are
 * ready, then after each NewConfigDownloaded. Initialize leads to OnCoreInitialized and this to
 * FollowParameters, at once or upon the service's Initialized event. An empty coreDiffKey_ leaves
 * the handler idle.
 */
#include "framework/platform_services/plugins/plugins_remote_config_handler.h"

#include "framework/config/config_tools.h"
#include "framework/core/core.h"
#include "framework/platform_services/plugins/plugins_service.h"

namespace gb::Vorlen::Initialization {

void PluginsRemoteConfigHandler::Initialize(Action configDownloadedCallback) {
  using Node = PluginsRemoteHandlerConfig;
  coreDiffKey_ = Core::Config().GetConfigNode<Node>(Node::kConfigKey)->coreDiffKey;
  if (!coreDiffKey_.empty()) {
    Core::InitializationSucceeded.SubscribeOnce(listening_, [this] { OnCoreInitialized(); });
  }
  // Called with or without a key and before any patch, in line with IsAwaitable() being false.
  CallIfSet(configDownloadedCallback);
}

void PluginsRemoteConfigHandler::Deinitialize(Action callback) {
  listening_.Reset();
  CallIfSet(callback);
}

void PluginsRemoteConfigHandler::OnCoreInitialized() {
  IPluginsService* plugins = Core::Plugins();
  if (plugins && plugins->IsInitialized()) {
    FollowParameters();
  } else if (plugins) {
    plugins->Initialized.SubscribeOnce(listening_, [this] { FollowParameters(); });
  }
}

void PluginsRemoteConfigHandler::FollowParameters() {
  Plugins::IConfig* parameters = Core::Plugins()->Config();
  if (!parameters) {
    return;
  }
  const auto apply = [this, parameters] {
    if (const std::string diff = parameters->GetParameter(coreDiffKey_, ""); !diff.empty()) {
      ConfigTools::ApplyPatch(diff, true);
    }
  };
  // Applied before subscribing, since a download that ended earlier would not be announced to a
  // new subscriber.
  apply();
  parameters->NewConfigDownloaded.Subscribe(listening_, apply);
}

}  // namespace gb::Vorlen::Initialization
