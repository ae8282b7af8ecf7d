#pragma once

#include "data/data_events.h"
#include "framework/core/core_service.h"
#include "game/ports/game_ports.h"

namespace gb {

/// Makes the cloud save follow the Facebook login: it links the player's progress to the account,
/// asks which progress to keep when the account has its own, and can unlink it at the logout.
class AliasesManager final : public Vorlen::CoreService, public AccountPort {
 public:
  static constexpr const char* kGameServicesDataPointKey = "GameServices";

  static void Describe(Vorlen::TypeBuilder<AliasesManager>& type);

  void OnFBLogin() override;
  void OnFBLogout() override;

 private:
  using Conflict = std::shared_ptr<Vorlen::Data::DataConflict>;

  void Initialize() override;
  void Deinitialize() override;

  void DataOnContainerInitializationSucceeded(const std::string& dataContainer);
  void DataOnContainerInitializationFailed(const std::string& dataContainer);
  void GameServicesOnLoginSuccess();
  void Disconnect();

  void HandleDataConflict(const Conflict& conflict);
  void ConfirmKeepingDeviceData(const Conflict& conflict);
  void DataOnDataConflictResolutionFinished(
      const Vorlen::Data::DataConflictResolutionStatus& status);

  /// Shows a question. `confirmed` runs at the press of OK, and `closed` once the popup has gone.
  void Ask(std::string titleTerm, std::string bodyTerm, std::string picture,
           std::function<void(bool wasConfirmed)> closed, Action confirmed = {});

  LifetimeScope running_;
  LifetimeScope loginEvents_;
};

}  // namespace gb
