#include "cloud/boot/session_manager.h"

#include "cloud/boot/damaged_save.h"
#include "cloud/boot/reload_manager.h"
#include "cloud/game_host/game_host_client.h"
#include "cloud/popups/ui_popup_info.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "interface/text/script_localization.h"

namespace gb {
namespace {

using Vorlen::Core;
using Vorlen::Log;
using Vorlen::Data::IDataService;
using Vorlen::GameHost::GameHostClient;
namespace Terms = ScriptTerms::Popups;

// Every request reports the trouble again, and must not keep the popup from being answered.
void OnSessionExpired(const std::string& /*endpointName*/) {
  Log::Info("MERIDOX: Session Expired. Server session expired. Application will be restarted.");
  UIPopupInfo* popup = UIPopupInfo::FindInstance();
  if (!ReloadManager::IsReloading() && popup != nullptr &&
      !popup->IsShowing(Terms::SessionExpired)) {
    popup->AnimateIn({.titleTerm = Terms::SessionExpired,
                      .bodyTerm = Terms::SessionExpiredMessage,
                      .picture = "warning",
                      .hide = ReloadManager::ReloadGame});
  }
}

// A restart would meet the same data again, so the player is told where it lies instead.
void OnDataFormatError(const std::string& containerKey) {
  Log::Info("MERIDOX: Data Error. Data error occured. Please contact us.");
  ShowDamagedSave(containerKey);
}

void OnWebRequestError(const std::string& /*endpointName*/) {
  Log::Info(
      "MERIDOX: Connection Error. Error connecting to server. Application will be restarted.");
}

}  // namespace

void SessionManager::Describe(Vorlen::TypeBuilder<SessionManager>& type) {
  type.Name("DataPoints.Scripts.SessionManager", "Game").Bases<CoreService>();
  type.RequiredServices<GameHostClient, IDataService>();
}

void SessionManager::Initialize() {
  GameHostClient& client = *Core::GetService<GameHostClient>();
  client.SessionExpired.Subscribe(subscriptions_, OnSessionExpired);
  client.WillValidateSession.Subscribe(subscriptions_,
                                       [] { GamePorts::loadingOverlay->Enable(false); });
  client.SessionValidationFinished.Subscribe(subscriptions_,
                                             [] { GamePorts::loadingOverlay->Disable(); });
  client.WebRequestError.Subscribe(subscriptions_, OnWebRequestError);

  IDataService& data = *Core::Data();
  data.DataFormatError.Subscribe(subscriptions_, OnDataFormatError);
  // What is stored on the device has been loaded before anybody could listen.
  for (const std::string& key : {data.InternalContainerKey(), data.DefaultLocalContainerKey(),
                                 data.DefaultCloudContainerKey()}) {
    if (!data.IsDataFormatCorrect(key)) {
      OnDataFormatError(key);
    }
  }
}

}  // namespace gb
