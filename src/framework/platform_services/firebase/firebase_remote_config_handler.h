#pragma once

#include "framework/config/remote_config_handler.h"
#include "framework/platform_services/firebase/firebase_services.h"

namespace gb::Vorlen::Firebase {

/// Fetches the remote values and applies the patch among them: before the services start if the
/// configuration says to wait, otherwise once they have.
class FirebaseRemoteConfigHandler final : public IRemoteConfigHandler {
 public:
  bool IsAwaitable() const override { return true; }
  /// @throws std::runtime_error if it is to wait but no remote key is configured.
  void Initialize(Action configDownloadedCallback) override;
  void Deinitialize(Action callback) override;

  static void Describe(TypeBuilder<FirebaseRemoteConfigHandler>& type) {
    type.Name("Vorlen.Firebase.FirebaseRemoteConfigHandler").Bases<IRemoteConfigHandler>();
  }

 private:
  void FetchBeforeServices();
  void GetRemoteConfig();
  void OnLoaded(const RemoteValues& values);
  void Finish();

  std::string coreDiffKey_;
  Action patchingCompleted_;
  LifetimeScope listening_;
};

}  // namespace gb::Vorlen::Firebase
