/*
 * Holds the SDK's settings and the service that implements IFacebookService with it. The settings
 * are fetched when the service initializes and passed to the SDK at its start. The service keeps
 * little state: whether a start is under way, the app events that came too early, and the scope
 * that its subscriptions and routines run in.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/config/config_node.h"
#include "framework/platform_services/configuration_import.h"
#include "framework/platform_services/facebook/facebook_service_interface.h"
#include "framework/privacy/consent_service_interface.h"

namespace gb::Vorlen::Facebook {

struct FacebookConfigNode final : ConfigNode, ITrsdkConfigurationImportingConfigNode {
  static constexpr const char* kKey = "facebook";

  std::string appId;
  std::string clientToken;
  // When false, consent events do not start the SDK; only a direct call of InitializeSdk does.
  bool initializeAutomatically = true;
  bool cookie = true;
  bool status = true;
  bool xfbml = false;

  // For the build; the running game does not read them.
  std::string displayName;
  bool enableContentProvider = true;

  std::string Key() const override { return kKey; }
  bool ImportConfigurationFromTrsdk(const ITrsdkConfigurationImporter& importer) override;
  static void Describe(TypeBuilder<FacebookConfigNode>& type);
};

class FacebookService final : public CoreService, public IFacebookService {
 public:
  // The legal consent is looked up in the consent service under this ID.
  static constexpr const char* UsercentricsServiceId = "ocv9HNX_g";
  // Both logged as a warning and given as the error of requests made too early.
  static constexpr const char* FacebookNotInitializedMessage =
      "Facebook is not Initialized, check if method is not invoked too fast and if configuration "
      "is correct.";

  static void Describe(TypeBuilder<FacebookService>& type);

  bool IsSdkInitialized() const override;
  bool IsLoggedIn() const override;
  void InitializeSdk() override;

  void FacebookLogin(const std::vector<std::string>& permissions, Callback<LoginResult> callback,
                     bool readPermission = true) override;
  void FacebookLogout() override;

  void LogEvent(const std::string& logEventName, std::optional<float> valueToSum = std::nullopt,
                platform::SdkValues parameters = {}) override;
  void LogLevelEvent(int level) override;
  void LogCompletedTutorial(const std::string& contentId, bool success) override;
  void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                            float totalValue) override;
  void LogPurchase(float amount, const std::string& currency) override;

  void GraphApiCall(const std::string& query, Plugins::HttpMethod httpMethod,
                    Callback<GraphApiResult> callback,
                    const platform::SdkTexts& formData = {}) override;
  void ShareLink(const std::string& link, Callback<ShareResult> callback) override;
  void Invite(const std::string& message, Callback<InviteResult> callback) override;

 private:
  // Filled by position in braces, so the order of the fields matters to the callers of LogOrQueue.
  struct FbEvent {
    std::string eventName;
    std::optional<float> eventValue;
    platform::SdkValues parameters;
  };

  void Initialize() override;
  void Deinitialize() override;

  Task<> FetchAdvertisingIdUnlessAsked();
  Task<> FetchAdvertisingId();
  void InitializeSdkIfAutomatic();
  void OnInitComplete();
  void OnHideEngine(bool hidden);
  void OnConsentChanged(Privacy::ConsentType type);
  void OnConsentFailed(const std::string& error);
  void OnAdvertisingIdStatusChanged(Privacy::ConsentStatus status);
  void LogOrQueue(const char* operation, FbEvent event);

  // A node with defaults until Initialize replaces it, so an early InitializeSdk call has settings
  // to read.
  std::shared_ptr<FacebookConfigNode> config_ = std::make_shared<FacebookConfigNode>();
  // True from the call that starts the SDK until OnInitComplete; further calls do nothing
  // meanwhile.
  bool initStarted_ = false;
  std::vector<FbEvent> eventsQueue_;
  // Declared last and so destroyed first, while the fields its handlers use still exist.
  LifetimeScope running_;
};

}  // namespace gb::Vorlen::Facebook
