/*
 * Links the cloud container to the Facebook login and settles what happens to the progress on each
 * side. Once the container is initialized, a login assigns an alias to it, and success switches
 * saving to the server on; that stored flag is also how a later start recognizes a linked device.
 * Logout can clear the alias and the flag again. Questions to the player run through Ask, whose
 * closing callback decides the next step, such as a retry or the other question of a conflict.
 * Subscriptions and delayed calls are bound to lifetime scopes that end with the service.
 */
#include "cloud/account/aliases_manager.h"

#include "cloud/aliasing/facebook_aliasing_service.h"
#include "cloud/boot/damaged_save.h"
#include "cloud/boot/data_container_manager.h"
#include "cloud/boot/reload_manager.h"
#include "cloud/data_points/data_point_service.h"
#include "cloud/popups/ui_popup_info.h"
#include "cloud/providers/cached_data_point_data_provider.h"
#include "data/conflicts/data_conflict.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/platform_services/plugins/facebook_plugin.h"
#include "framework/utility/component_host_service.h"
#include "game/remote/remote_parameters.h"
#include "interface/text/script_localization.h"

namespace gb {
namespace {

using namespace Vorlen;
using namespace Vorlen::DataPoints;
namespace Terms = ScriptTerms::Popups;

constexpr float kNoInternetNoticeSeconds = 5;

DataPointService& DataPointsService() {
  return *Core::GetService<DataPointService>();
}

std::string CloudKey() {
  return Core::Data()->DefaultCloudContainerKey();
}

// May be null, so callers check it before use.
std::shared_ptr<CachedDataPointDataProvider> DefaultProvider() {
  return DataPointService::TryGetValidDataProvider<CachedDataPointDataProvider>(
      Core::Data()->DefaultContainerKey());
}

void SetSaveToServer(bool saveToServer) {
  if (const auto provider = DefaultProvider()) {
    provider->SetSaveToServer(saveToServer);
  }
}

/// Uploads are switched on by a successful link alone.
bool IsLinkStored() {
  const auto provider = DefaultProvider();
  return provider && provider->SaveToServer();
}

// Without a popup instance the content is dropped, and none of its callbacks run.
void Show(UIPopupInfo::Content content) {
  if (UIPopupInfo* popup = UIPopupInfo::FindInstance()) {
    popup->AnimateIn(std::move(content));
  }
}

void LogOut() {
  if (Plugins::IFacebook* facebook = FindFacebook()) {
    facebook->Logout();
  }
}

}  // namespace

void AliasesManager::Describe(TypeBuilder<AliasesManager>& type) {
  type.Name("DataPoints.Scripts.AliasesManager", "Game").Bases<CoreService>();
  type.RequiredServices<DataPointService>();
}

void AliasesManager::Initialize() {
  Log::Info("MERIDOX: Initialize");
  GamePorts::account.Connect(this);
  Data::IDataService& data = *Core::Data();
  data.DataConflictResolutionFinished.Subscribe(
      running_, [this](const auto& status) { DataOnDataConflictResolutionFinished(status); });
  data.ContainerInitializationSucceeded.Subscribe(
      running_, [this](const std::string& key) { DataOnContainerInitializationSucceeded(key); });
  data.ContainerInitializationFailed.Subscribe(
      running_, [this](const std::string& key) { DataOnContainerInitializationFailed(key); });
  data.DataConflict.Subscribe(running_,
                              [this](const Conflict& conflict) { HandleDataConflict(conflict); });
  // The container may have been ready before the subscription above, and that event won't come
  // again, so its handler is called directly.
  if (data.IsContainerInitialized(CloudKey())) {
    DataOnContainerInitializationSucceeded(CloudKey());
  }
}

void AliasesManager::Deinitialize() {
  Log::Info("MERIDOX: Deinitialize");
  // Takes the service out of the port, so that the game can't call it through there after it has
  // stopped.
  GamePorts::account.Connect(nullptr);
  running_.Reset();
  loginEvents_.Reset();
}

void AliasesManager::DataOnContainerInitializationSucceeded(const std::string& dataContainer) {
  Plugins::IFacebook* facebook = FindFacebook();
  // The event is raised with the key of the container concerned, and only the cloud one matters
  // here.
  if (dataContainer != CloudKey() || facebook == nullptr) {
    return;
  }
  Log::Info("MERIDOX: DataOnContainerInitializationSucceeded: " + dataContainer);
  if (facebook->IsLoggedIn()) {
    GameServicesOnLoginSuccess();
  }
  // The event can arrive more than once, after a retry for example. Dropping the earlier
  // subscriptions first keeps one login from being handled twice.
  loginEvents_.Reset();
  facebook->LoginSuccess.Subscribe(
      loginEvents_, [this](const auto& /*result*/) { GameServicesOnLoginSuccess(); });
  // A login that the SDK remembers from an earlier launch raises no event of its own. A link that
  // was lost with a damaged bookkeeping row is then made again through the account's alias.
  facebook->Initialized().Subscribe(loginEvents_, [this, facebook] {
    if (facebook->IsLoggedIn() && !IsLinkStored()) {
      Log::Info("MERIDOX: the login is remembered, but the link is not; linking again");
      GameServicesOnLoginSuccess();
    }
  });
  facebook->LogoutSuccess.Subscribe(loginEvents_,
                                    [] { Log::Info("MERIDOX: GameServicesOnLoggedOut"); });
}

void AliasesManager::DataOnContainerInitializationFailed(const std::string& dataContainer) {
  if (dataContainer == CloudKey()) {
    Log::Info("MERIDOX: DataOnContainerInitializationFailed: " + dataContainer);
    // The retry waits in real time and is bound to `running_`, as there is nothing left to retry
    // for once the service has stopped.
    Core::ComponentHost()->InvokeAfterRealtime(running_, DataContainerManager::RetryCloudContainer,
                                               DataContainerManager::kRetrySeconds);
  }
}

// `closed` is called without a check and must be set, while `confirmed` may be empty. `closed`
// runs from the hide callback rather than from the button, so a follow-up question can use the
// popup after this one has left it.
void AliasesManager::Ask(std::string titleTerm, std::string bodyTerm, std::string picture,
                         std::function<void(bool)> closed, Action confirmed) {
  // Shared, because the callbacks run after this method has returned and must all see the same
  // answer.
  const auto wasConfirmed = std::make_shared<bool>(false);
  const auto confirm = [wasConfirmed, confirmed] {
    *wasConfirmed = true;
    CallIfSet(confirmed);
  };
  Show({.titleTerm = std::move(titleTerm),
        .bodyTerm = std::move(bodyTerm),
        .picture = std::move(picture),
        .confirmation = Guard(running_, confirm),
        .cancel = [wasConfirmed] { *wasConfirmed = false; },
        .hide = Guard(running_, [wasConfirmed, closed] { closed(*wasConfirmed); })});
}

// Linking and unlinking

void AliasesManager::OnFBLogin() {
  if (Plugins::IFacebook* facebook = FindFacebook()) {
    facebook->Login();
  }
}

void AliasesManager::GameServicesOnLoginSuccess() {
  Log::Info("MERIDOX: GameServicesOnLoginSuccess");
  // Makes repeated calls harmless: the login event, the remembered login and a retry all come
  // through here.
  if (DataPointsService().HasAlias(CloudKey(), kGameServicesDataPointKey)) {
    return;
  }
  // Without a download the link is unknown rather than missing. A device that has linked plays on
  // from its cache, and links again at a start whose download shows that the alias has gone.
  if (!DataPointService::GetAliases(CloudKey()) && IsLinkStored()) {
    Log::Info(
        "MERIDOX: GameServicesOnLoginSuccess keeps the stored link until the host is reached");
    return;
  }
  Log::Info("MERIDOX: AssignAlias");
  DataPointsService().AssignAlias(CloudKey(), kGameServicesDataPointKey, [this](bool successful) {
    Log::InfoFormat("MERIDOX: AssignAlias result: {0}", successful);
    if (successful) {
      // From here on IsLinkStored answers true, which lets a later start without a connection keep
      // the link.
      return SetSaveToServer(true);
    }
    Ask(Terms::FailedConnectingData, Terms::FailedConnectingDataMessage, "no_internet",
        [this](bool retry) {
          if (retry) {
            // Starts from the top, so the alias is looked up again before another attempt to
            // assign it.
            GameServicesOnLoginSuccess();
          }
        });
  });
}

void AliasesManager::OnFBLogout() {
  Log::Info("MERIDOX: OnFBLogout");
  // Unless the remote switch is on, a logout leaves the alias and the saving to the server as they
  // are.
  if (!RemoteParameters::GetParameter("EnabledClearAliasing", false)) {
    return LogOut();
  }
  // Either answer leads towards a logout; confirming only adds the unlinking before it.
  Ask(Terms::DisconnectData, Terms::DisconnectDataMessage, "account",
      [this](bool disconnect) { disconnect ? Disconnect() : LogOut(); });
}

void AliasesManager::Disconnect() {
  Log::Info("MERIDOX: OnFBLogout disconnect");
  DataPointsService().ClearAlias(CloudKey(), std::nullopt, [this](bool success) {
    Log::InfoFormat("MERIDOX: ClearAlias: {0}", success);
    // The login is given up only after the alias is cleared. On failure the player stays logged in
    // and linked, and a retry goes back to the first question.
    if (success) {
      SetSaveToServer(false);
      Show({Terms::Disconnected, Terms::DisconnectedMessage, "account"});
      return LogOut();
    }
    Ask(Terms::FailedDisconnectingData, Terms::FailedDisconnectingDataMessage, "no_internet",
        [this](bool retry) {
          if (retry) {
            OnFBLogout();
          }
        });
  });
}

// Conflicts. The two questions lead to each other until one of them is confirmed.

void AliasesManager::HandleDataConflict(const Conflict& conflict) {
  Log::Info("MERIDOX: HandleDataConflict");
  // The popup's answer isn't needed: confirming has already resolved the conflict by the time this
  // runs, so the conflict itself is asked. The captured shared pointer keeps it alive from one
  // question to the next.
  const auto closed = [this, conflict](bool /*wasConfirmed*/) {
    if (conflict->IsResolved()) {
      return;
    }
    // The device's progress cannot be kept when it cannot be read.
    if (!Core::Data()->IsDataFormatCorrect(CloudKey())) {
      // Instead of offering to keep the device's data, the notice about the damaged save gets the
      // account's data as its way out.
      return ShowDamagedSave(CloudKey(),
                             Guard(running_, [conflict] { conflict->UseAlternativeData(); }));
    }
    ConfirmKeepingDeviceData(conflict);
  };
  // Read here for the wording and once more at closing for the decision, so the decision rests on
  // the state at that moment.
  const bool damaged = !Core::Data()->IsDataFormatCorrect(CloudKey());
  Ask(Terms::OtherAccountAlert,
      damaged ? Terms::OtherAccountAlertDamagedMessage : Terms::OtherAccountAlertMessage,
      damaged ? "warning" : "cloud", closed, [conflict] { conflict->UseAlternativeData(); });
}

// Second half of the loop: dismissing this question brings back the first one, and only confirming
// it keeps the device's data.
void AliasesManager::ConfirmKeepingDeviceData(const Conflict& conflict) {
  const auto closed = [this, conflict](bool /*wasConfirmed*/) {
    if (!conflict->IsResolved()) {
      HandleDataConflict(conflict);
    }
  };
  Ask(Terms::NewGame, Terms::NewGameMessage, "warning", closed,
      [conflict] { conflict->UseCurrentData(); });
}

void AliasesManager::DataOnDataConflictResolutionFinished(
    const Data::DataConflictResolutionStatus& status) {
  Log::InfoFormat("MERIDOX: DataOnDataConflictResolutionFinished: {0} {1}", status.IsSuccessful(),
                  status.IsCoreRestartRequired());
  const auto disableOverlay = [] { GamePorts::loadingOverlay->Disable(); };
  if (status.IsSuccessful()) {
    disableOverlay();
  } else {
    // After a failure the overlay stays up for 5 seconds and then goes by itself, so play can
    // continue without a connection.
    GamePorts::loadingOverlay->Enable(true);
    Core::ComponentHost()->InvokeAfterRealtime(running_, disableOverlay, kNoInternetNoticeSeconds);
  }
  // A restart comes first; the notice about a damaged save is shown only when the game isn't about
  // to reload.
  if (status.IsCoreRestartRequired()) {
    Log::Info("MERIDOX: ReloadGame");
    ReloadManager::ReloadGame();
  } else if (!Core::Data()->IsDataFormatCorrect(CloudKey())) {
    ShowDamagedSave(CloudKey());
  }
}

}  // namespace gb
