#pragma once

#include "base/callback.h"
#include "engine/scene/system.h"
#include "game/sdk/duder_uzurido.h"

namespace gb {

/// The social login behind `DUDERUzurido`, and the profile's name and picture, which it keeps. A
/// login may reload the game, so it outlives a scene.
class SocialLogin final : public System {
 public:
  using AvatarCallback = DUDERUzurido::AvatarCallback;

  static SocialLogin& Current();

  /// Listens to the plug-in of the framework as it is now.
  void Attach();

  static bool IsLoggedIn();
  void LogIn(AvatarCallback avatar, std::function<void(bool)> login);
  void LogOut(Action callback);
  void GetAvatarAndName(AvatarCallback callback);
  /// Offers the start-up login, once the social network's SDK is ready.
  void LoginFBOnStartup();

 private:
  void OnLoginSuccess();
  void OnUserName(const std::string& name);
  void OnPicture(const std::string& bytes);

  std::function<void(bool)> loginSuccess_;
  AvatarCallback avatarCallback_;
  Action logoutSuccess_;
  LifetimeScope attachment_;
  bool awaitsName_ = false;
};

}  // namespace gb
