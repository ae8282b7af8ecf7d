/*
 * Decides by remote parameters where a social login may be offered, and reports the offers and
 * logins as events. The login itself goes through DUDERUzurido.
 */
#include "game/sdk/facebook_test.h"

#include "base/callback.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/duder_uzurido.h"
#include "platform/device/device.h"

namespace gb::FacebookTest {
namespace {

// The names follow the order of the enum and are part of both parameter keys and event names:
// FreeGift reads "FB_FreeGift" and sends "show_FB_FreeGift".
std::string NameOf(EnumFacebookTest placement) {
  constexpr const char* kNames[] = {"LoginOnStartup", "FreeGift", "Diamonds",
                                    "WelcomeBack",    "Settings", "Challenge"};
  return kNames[static_cast<int>(placement)];
}

bool DisablePlacementsAfterLogin() {
  // Reads the flag that SocialLogin saves on a successful login, not the live login state.
  return RemoteParameters::GetParameter("FB_DisablePlacementsAfterLogin", true) &&
         SaveDataManager::GetBool(SaveKeys::kLoginFacebook);
}

}  // namespace

bool IsActivePlacement(EnumFacebookTest placement) {
  // Compares positions in the enum, so Settings and Challenge are never active here, whatever is
  // served.
  return placement <= EnumFacebookTest::WelcomeBack &&
         RemoteParameters::GetParameter("FB_" + NameOf(placement), false) &&
         !DisablePlacementsAfterLogin();
}

bool FacebookIsLoggedIn() {
  return DUDERUzurido::FacebookIsLoggedIn();
}

void LoginFacebook(EnumFacebookTest placement, std::function<void(bool)> callback) {
  DUDERUzurido::FacebookLogInAndGetAvatarAndName(
      [](const std::shared_ptr<Texture>&, const std::string& name) {
        // Runs after the login answer, once the picture request has ended, and also when there is
        // no picture.
        platform::Prefs().SetString(DeviceKeys::kPlayerNickname, name);
      },
      [placement, callback = std::move(callback)](bool success) {
        if (success) {
          SendEvent_LogIn(placement);
        }
        CallIfSet(callback, success);
      });
}

void SendEvent_Show(EnumFacebookTest placement) {
  DUDERUzurido::SendEvent("show_FB_" + NameOf(placement));
}

void SendEvent_LogIn(EnumFacebookTest placement) {
  DUDERUzurido::SendEvent("login_FB_" + NameOf(placement));
}

}  // namespace gb::FacebookTest
