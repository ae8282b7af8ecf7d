#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/platform_services/plugins/plugin_records.h"
#include "platform/sdk/sdk_values.h"

namespace gb {
class Texture;
}

namespace gb::Vorlen::Plugins {

/// Login, invitations, graph requests and sharing.
class IFacebook {
 public:
  /// Gets either an error text or the answer's members.
  using CompletionHandler =
      std::function<void(const std::string& error, const platform::SdkValues* result)>;

  virtual ~IFacebook() = default;

  /// Raised when the SDK has become ready.
  virtual Event<>& Initialized() = 0;
  Event<const FacebookLoginResult&> LoginSuccess;
  Event<> LoginFail;
  Event<> LogoutSuccess;
  Event<> InviteSuccess;
  Event<> InviteFail;
  Event<> AppRequestSuccess;
  Event<> AppRequestFail;
  Event<const std::string&> FacebookUserNameDownloaded;

  /// Whether the SDK is ready.
  virtual bool IsInitialized() const = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;

  virtual bool IsLoggedIn() const = 0;
  /// Empty without a login.
  virtual std::string GetUserId() const = 0;
  /// Answers through `FacebookUserNameDownloaded`, or not at all.
  virtual void GetUserName() = 0;
  virtual void Login(const std::vector<std::string>& permissions = {}) = 0;
  virtual void Logout() = 0;

  /// Without recipients the player chooses them.
  virtual void Invite(const std::string& subject, const std::string& inviteMessage,
                      const std::string& inviteLink,
                      std::vector<std::string> toFacebookUsers = {}) = 0;
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& to,
                          const std::string& data, const std::string& title,
                          const std::vector<std::string>& excludeIds, int maxRecipents,
                          CompletionHandler completionHandler) = 0;
  /// Requests go out one at a time, in order.
  virtual void GraphRequest(std::string path, CompletionHandler completionHandler,
                            HttpMethod httpMethod = HttpMethod::Get,
                            const platform::SdkValues& parameters = {}) = 0;
  virtual void Share(const std::string& subject, const std::string& link,
                     const std::string& pictureUrl, const std::string& shareMessage) = 0;
  virtual void ShareWithTexture(const std::string& subject, const std::string& link,
                                const Texture& picture, const std::string& shareMessage) = 0;
  virtual void Like() = 0;
};

}  // namespace gb::Vorlen::Plugins
