/*
 * Runs the login, logout and profile requests against the social plugin and keeps their callbacks
 * until the plugin's events answer them. Attach must have subscribed to those events before an
 * answer can arrive. A login proceeds in steps: the login callback is answered, the name is
 * requested and saved, the picture is fetched, and the avatar callback closes the chain. The
 * picture is kept in the device preferences and the name in the save, so later requests can be
 * answered without a login.
 */
#include "game/sdk/social_login.h"

#include "ads_sdk/daroz.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "framework/core/core.h"
#include "framework/platform_services/facebook/facebook_service_interface.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/utility/cryptography_utility.h"
#include "game/ports/game_ports.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/facebook_test.h"
#include "game/trace.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using Vorlen::Core;
using Vorlen::CryptographyUtility;
using Vorlen::Plugins::IFacebook;

constexpr const char* kPictureQuery = "/me/picture?type=square&height=256&width=256";

// Looked up on every use instead of being kept, since each link of the chain may be null.
IFacebook* Plugin() {
  Vorlen::IPluginsService* plugins = Core::Plugins();
  return plugins && plugins->Social() ? plugins->Social()->Facebook() : nullptr;
}

bool IsPluginReady() {
  return Plugin() && Plugin()->IsInitialized();
}

/// Null if there is none, or it is damaged.
TexturePtr StoredPicture() {
  const auto bytes = CryptographyUtility::FromBase64(
      platform::Prefs().GetString(DeviceKeys::kFacebookProfileTexture));
  const Result<Image> image =
      Image::DecodeDownloaded(bytes.value_or(""), DecodeBudget::For(DecodeBudget::kDownloaded));
  return image ? Texture::Make(*image) : nullptr;
}

void OfferLoginOnStartup() {
  constexpr auto kPlacement = FacebookTest::EnumFacebookTest::LoginOnStartup;
  // LogIn sets the startup flag for any login it begins, so a player who has used another
  // placement is not offered one at startup either.
  if (FacebookTest::IsActivePlacement(kPlacement) && !SocialLogin::IsLoggedIn() &&
      !SaveDataManager::GetBool(SaveKeys::kLoginFacebookOnStartup)) {
    FacebookTest::SendEvent_Show(kPlacement);
    FacebookTest::LoginFacebook(kPlacement);
  }
}

}  // namespace

SocialLogin& SocialLogin::Current() {
  return World::Current().Get<SocialLogin>();
}

void SocialLogin::Attach() {
  // Drops the earlier subscriptions first. Attach runs again when the framework reports a new
  // success, and events would otherwise be handled twice.
  attachment_.Reset();
  IFacebook* plugin = Plugin();
  if (!plugin) {
    return;
  }
  plugin->LoginSuccess.Subscribe(attachment_, [this](const auto&) { OnLoginSuccess(); });
  plugin->LoginFail.Subscribe(attachment_, [this] { CallOnce(loginSuccess_, false); });
  plugin->LogoutSuccess.Subscribe(attachment_, [this] { CallOnce(logoutSuccess_); });
  plugin->FacebookUserNameDownloaded.Subscribe(
      attachment_, [this](const std::string& name) { OnUserName(name); });
}

bool SocialLogin::IsLoggedIn() {
  return IsPluginReady() && Plugin()->IsLoggedIn();
}

void SocialLogin::LogIn(AvatarCallback avatar, std::function<void(bool)> login) {
  Trace("FB");
  if (!IsPluginReady()) {
    // Only the login callback is answered here; the avatar callback is not kept.
    CallIfSet(login, false);
    return;
  }
  SaveDataManager::SetBool(SaveKeys::kLoginFacebookOnStartup, true);
  // Both callbacks are stored before the account port is called, so an answer that comes during
  // that call finds them.
  loginSuccess_ = std::move(login);
  avatarCallback_ = std::move(avatar);
  GamePorts::account->OnFBLogin();
}

void SocialLogin::LogOut(Action callback) {
  if (IsPluginReady()) {
    logoutSuccess_ = std::move(callback);
    GamePorts::account->OnFBLogout();
  }
}

void SocialLogin::GetAvatarAndName(AvatarCallback callback) {
  // A stored picture that no longer decodes counts as none and leads to a login.
  const TexturePtr picture = StoredPicture();
  if (picture && callback) {
    callback(picture, SaveDataManager::GetString(SaveKeys::kFacebookProfileName));
  } else {
    LogIn(std::move(callback), {});
  }
}

void SocialLogin::LoginFBOnStartup() {
  if (IsPluginReady()) {
    OfferLoginOnStartup();
  } else {
    // The plugin is not ready yet, so the offer waits for its initialization and checks its
    // conditions only then.
    DAROZ::FbInitComplete.SubscribeOnce(this, OfferLoginOnStartup);
  }
}

void SocialLogin::OnLoginSuccess() {
  SaveDataManager::SetBool(SaveKeys::kLoginFacebook, true);
  CallOnce(loginSuccess_, true);
  // Set after the login answer and before the name is requested, so a name delivered during
  // GetUserName is accepted.
  awaitsName_ = true;
  if (IFacebook* plugin = Plugin()) {
    plugin->GetUserName();
  }
}

void SocialLogin::OnUserName(const std::string& name) {
  auto* facebook = Core::GetService<Vorlen::Facebook::IFacebookService>();
  // The flag is cleared whether or not the service exists, so each login takes one name and a
  // later, unrequested one is ignored.
  if (!std::exchange(awaitsName_, false) || !facebook) {
    return;
  }
  SaveDataManager::SetString(SaveKeys::kFacebookProfileName, name);
  // Saved before the picture is requested, so the name survives a picture that never comes.
  SaveDataManager::Save();
  facebook->GraphApiCall(kPictureQuery, Vorlen::Plugins::HttpMethod::Get,
                         Guard(this, [this](const auto& answer) { OnPicture(answer.picture); }));
}

void SocialLogin::OnPicture(const std::string& bytes) {
  TexturePtr picture;
  // A picture that does not decode leaves the stored one untouched, and the callback gets null
  // with the name.
  if (const Result<Image> image =
          Image::DecodeDownloaded(bytes, DecodeBudget::For(DecodeBudget::kDownloaded))) {
    picture = Texture::Make(*image);
    // Stores the decoded image encoded again as PNG, not the received bytes; Base64 makes it fit a
    // text preference.
    platform::Prefs().SetString(DeviceKeys::kFacebookProfileTexture,
                                CryptographyUtility::ToBase64(image->EncodePng().ValueOr("")));
  }
  CallOnce(avatarCallback_, picture,
           SaveDataManager::GetString(SaveKeys::kFacebookProfileName, "Guest"));
  SaveDataManager::Save();
}

}  // namespace gb
