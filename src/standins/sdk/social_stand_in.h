#pragma once

#include <string>
#include <vector>

#include "platform/sdk/social_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// Logs in the user of the user switch after a small dialog, and remembers the login from run to
/// run. The user has a name and a picture; shares and invitations succeed unseen.
class SocialStandIn final : public StandIn, public platform::SocialSdk {
 public:
  explicit SocialStandIn(Outside& outside) : StandIn(outside, "social") {}

  void Initialize(const Settings& settings, std::function<void(bool)> onHide,
                  std::function<void()> onComplete) override;
  bool IsInitialized() const override { return isInitialized_; }
  void ActivateApp() override { Record("activateApp"); }

  bool IsLoggedIn() const override { return !userId_.empty(); }
  std::string UserId() const override { return userId_; }
  void LogIn(const std::vector<std::string>& permissions, bool publish, Callback ended) override;
  void LogOut() override;

  void CallGraph(const std::string& query, Method method, const platform::SdkTexts& fields,
                 Callback ended) override;
  void ShareLink(const Link& link, Callback ended) override;
  void SendAppRequest(const AppRequest& request, Callback ended) override;

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const platform::SdkValues& parameters) override;
  void LogPurchase(float amount, const std::string& currency) override;
  void SetDataProcessingOptions(const std::vector<std::string>& options) override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;

  /// The text that the next graph request is answered with, whatever it asks.
  void SetNextGraphAnswer(std::string text) { nextGraphAnswer_ = std::move(text); }

 private:
  void Reply(Answer answer, Callback ended) const;
  void AskToLogIn(std::vector<std::string> permissions, Callback ended);
  Answer CompleteLogin(const std::string& userId, std::vector<std::string> permissions);
  Answer AnswerGraph(std::string_view query);

  std::function<void(bool)> onHide_;
  bool isInitialized_ = false;
  std::string userId_;
  std::optional<std::string> nextGraphAnswer_;
};

}  // namespace gb::standins
