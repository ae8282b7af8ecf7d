/*
 * Passes the account calls of the aliasing interface on to the Facebook plug-in, which is looked
 * up again for each call and may be missing. Login and Logout subscribe to the plug-in's events
 * first and start the operation last, so an answer that comes at once is still heard. Login and
 * Logout hold their subscriptions in separate scopes, so starting one leaves the other waiting
 * undisturbed.
 */
#include "cloud/aliasing/facebook_aliasing_service.h"

#include "framework/core/core.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/utility/cryptography_utility.h"

namespace gb::Vorlen::DataPoints {

Plugins::IFacebook* FindFacebook() {
  IPluginsService* plugins = Core::Plugins();
  Plugins::ISocial* social = plugins != nullptr ? plugins->Social() : nullptr;
  return social != nullptr ? social->Facebook() : nullptr;
}

bool FacebookDataPointAliasingService::IsLoggedIn() const {
  const Plugins::IFacebook* facebook = FindFacebook();
  return facebook != nullptr && facebook->IsLoggedIn();
}

std::string FacebookDataPointAliasingService::UniqueIdentifier() const {
  const std::string userId = IsLoggedIn() ? FindFacebook()->GetUserId() : "";
  // An empty id stays empty, since its digest would be the same for everybody without an account.
  return userId.empty() ? "" : CryptographyUtility::MD5(userId);
}

void FacebookDataPointAliasingService::AuthorizeDataPoints(DataPointClient& /*client*/,
                                                           const DataPointIds& /*ids*/,
                                                           DataPointCallback callback) {
  CallIfSet(callback, DataPointResponse::Failure(DataPointError::kAuthorizationFailed));
}

void FacebookDataPointAliasingService::Login(Data::ResultCallback callback) {
  const auto finish = [this, callback](bool success) {
    // The scope is reset before anybody is told: a callback that calls Login again would otherwise
    // lose the subscriptions it has just made.
    login_.Reset();
    (success ? LoginSucceeded : LoginFailed).Raise();
    CallIfSet(callback, success);
  };
  Plugins::IFacebook* facebook = FindFacebook();
  if (facebook == nullptr) {
    return finish(false);
  }
  login_.Reset();
  facebook->LoginSuccess.Subscribe(login_, [finish](const auto& /*result*/) { finish(true); });
  facebook->LoginFail.Subscribe(login_, [finish] { finish(false); });
  facebook->Login();
}

void FacebookDataPointAliasingService::Logout(Action callback) {
  Plugins::IFacebook* facebook = FindFacebook();
  if (facebook == nullptr) {
    return CallIfSet(callback);
  }
  logout_.Reset();
  facebook->LogoutSuccess.SubscribeOnce(logout_, [this, callback] {
    LoggedOut.Raise();
    CallIfSet(callback);
  });
  facebook->Logout();
}

}  // namespace gb::Vorlen::DataPoints
