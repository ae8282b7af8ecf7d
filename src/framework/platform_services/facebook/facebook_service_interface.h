#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/core/core_service.h"
#include "framework/platform_services/facebook/facebook_results.h"
#include "framework/platform_services/plugins/plugin_records.h"

namespace gb::Vorlen::Facebook {

/// Starts the social network's SDK once consent allows it. App events that come earlier wait for
/// it; requests that come earlier are answered at once, with an error. Callbacks may be empty.
class IFacebookService : public virtual ICoreService {
 public:
  template <class Answer>
  using Callback = std::function<void(const Answer&)>;

  static void Describe(TypeBuilder<IFacebookService>& type) {
    type.Name("Vorlen.Facebook.IFacebookService").Bases<ICoreService>().ServiceIdentifyingType();
  }

  Event<> SdkInitialized;
  /// One of the SDK's views covers the game, or has gone.
  Event<> ViewWillShow;
  Event<> ViewClosed;

  virtual bool IsSdkInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void InitializeSdk() = 0;

  /// Asks for read permissions, or else for publish permissions.
  virtual void FacebookLogin(const std::vector<std::string>& permissions,
                             Callback<LoginResult> callback, bool readPermission = true) = 0;
  virtual void FacebookLogout() = 0;

  virtual void LogEvent(const std::string& logEventName,
                        std::optional<float> valueToSum = std::nullopt,
                        platform::SdkValues parameters = {}) = 0;
  virtual void LogLevelEvent(int level) = 0;
  virtual void LogCompletedTutorial(const std::string& contentId, bool success) = 0;
  virtual void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                    float totalValue) = 0;
  virtual void LogPurchase(float amount, const std::string& currency) = 0;

  virtual void GraphApiCall(const std::string& query, Plugins::HttpMethod httpMethod,
                            Callback<GraphApiResult> callback,
                            const platform::SdkTexts& formData = {}) = 0;
  virtual void ShareLink(const std::string& link, Callback<ShareResult> callback) = 0;
  virtual void Invite(const std::string& message, Callback<InviteResult> callback) = 0;
};

}  // namespace gb::Vorlen::Facebook
