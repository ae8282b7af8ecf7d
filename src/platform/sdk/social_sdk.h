#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// The social network: login, graph requests, sharing and app events. It answers later, on the main
/// thread.
class SocialSdk {
 public:
  enum class Method { Get, Post, Delete };

  struct Settings {
    std::string appId;
    std::string clientToken;
    bool cookie = true;
    bool logging = false;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string locale;
  };

  struct AccessToken {
    std::string tokenString;
    std::string userId;
    DateTime expirationTime;
    std::vector<std::string> permissions;
  };

  struct Answer {
    std::string error;
    bool cancelled = false;
    /// The answer's text, normally a JSON object.
    std::string rawResult;
    /// After a successful login.
    std::optional<AccessToken> accessToken;
    std::optional<std::string> authenticationToken;
    /// The PNG file, when a graph request asked for a picture.
    std::string picture;
  };

  struct Link {
    std::string url;
    std::string title;
    std::string description;
    std::string pictureUrl;
  };

  struct AppRequest {
    std::string message;
    /// When empty, the player chooses.
    std::vector<std::string> recipients;
    std::string title;
  };

  /// May be empty wherever one is taken.
  using Callback = std::function<void(const Answer&)>;

  virtual ~SocialSdk() = default;

  /// `onHide` tells when one of the SDK's views covers the game, and when it goes.
  virtual void Initialize(const Settings& settings, std::function<void(bool hidden)> onHide,
                          std::function<void()> onComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  /// Empty without a login.
  virtual std::string UserId() const = 0;
  virtual void LogIn(const std::vector<std::string>& permissions, bool publish, Callback ended) = 0;
  virtual void LogOut() = 0;

  virtual void CallGraph(const std::string& query, Method method, const SdkTexts& fields,
                         Callback ended) = 0;
  virtual void ShareLink(const Link& link, Callback ended) = 0;
  virtual void SendAppRequest(const AppRequest& request, Callback ended) = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const SdkValues& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency) = 0;
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace gb::platform
