#include "cloud/boot/session_manager.h"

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

// Every save reports the trouble again, and must not keep the popup from being answered.
void AnnounceRestart(const std::string& titleTerm, const std::string& bodyTerm) {
  UIPopupInfo* popup = UIPopupInfo::FindInstance();
  if (popup != nullptr && !popup->IsShowing(titleTerm)) {
    popup->AnimateIn({titleTerm, bodyTerm, "warning", {}, {}, ReloadManager::ReloadGame});
  }
}

void OnSessionExpired(const std::string& /*endpointName*/) {
  Log::Info("MERIDOX: Session Expired. Server session expired. Application will be restarted.");
  if (!ReloadManager::IsReloading()) {
    AnnounceRestart(Terms::SessionExpired, Terms::SessionExpiredMessage);
  }
}

void OnDataFormatError(const std::string& /*containerKey*/) {
  Log::Info("MERIDOX: Data Error. Data error occured. Please contact us.");
  AnnounceRestart(Terms::DataError, Terms::DataErrorMessage);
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
