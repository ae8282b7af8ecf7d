#pragma once

#include <deque>

#include "ads_sdk/plugins/not_implemented.h"
#include "base/lifetime.h"
#include "framework/platform_services/plugins/facebook_plugin.h"
#include "platform/sdk/social_sdk.h"

namespace gb::Vorlen::DAROZPlugins {

/// The social plug-in over the social network's SDK, which the framework initializes.
class Facebook final : public Plugins::IFacebook, public virtual Trackable {
 public:
  Event<>& Initialized() override;
  bool IsInitialized() const override;
  bool IsAvailable() const override { return false; }
  void Initialize() override;
  void Deinitialize() override;

  bool IsLoggedIn() const override;
  std::string GetUserId() const override;
  void GetUserName() override;
  void Login(const std::vector<std::string>& permissions = {}) override;
  void Logout() override;

  /// Replaces an invitation that is still going out.
  void Invite(const std::string& subject, const std::string& inviteMessage,
              const std::string& inviteLink,
              std::vector<std::string> toFacebookUsers = {}) override;
  void GraphRequest(std::string path, CompletionHandler completionHandler,
                    Plugins::HttpMethod httpMethod = Plugins::HttpMethod::Get,
                    const platform::SdkValues& parameters = {}) override;
  void Share(const std::string& subject, const std::string& link, const std::string& pictureUrl,
             const std::string& shareMessage) override;

  void AppRequest(const std::string&, const std::vector<std::string>&, const std::string&,
                  const std::string&, const std::vector<std::string>&, int,
                  CompletionHandler) override {
    NotImplemented();
  }
  void ShareWithTexture(const std::string&, const std::string&, const Texture&,
                        const std::string&) override {
    NotImplemented();
  }
  void Like() override { NotImplemented(); }

 private:
  using Answer = platform::SocialSdk::Answer;

  struct Request {
    std::string path;
    Plugins::HttpMethod httpMethod;
    CompletionHandler completionHandler;
    platform::SdkTexts formData;
  };

  /// Puts a question to the SDK. Without one, the answer is empty.
  template <class Send>
  void Ask(void (Facebook::*onAnswer)(const Answer&), const Send& send);
  void OnUserName(const Answer& answer);
  void OnLogin(const Answer& answer);
  void SendInviteBatch();
  void OnInviteAnswer(const Answer& answer);
  void SendNextRequest();
  void OnGraphAnswer(const Answer& answer);

  /// With the recipients who have not been sent it yet.
  platform::SocialSdk::AppRequest invite_;
  /// The first is in flight.
  std::deque<Request> requestQueue_;
};

}  // namespace gb::Vorlen::DAROZPlugins
