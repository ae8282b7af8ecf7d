/*
 * Gets the legal consent from the platform's consent SDK and turns its JSON answer into consents.
 * Show and ShowLegalConsentManagement differ only in the SDK view they open: both pass through
 * Begin, which stores the callback in pending_, and both get their response in OnResponse. That
 * converts the answer or the error into one result and delivers it to the stored callback. An
 * instance handles one question at a time.
 */
#include "framework/privacy/usercentrics_consent_view.h"

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "framework/utility/on_main_thread.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/sdk_values.h"

namespace gb::Vorlen::Privacy::Usercentrics {
namespace {

using platform::ConsentSdk;
using platform::FindSdk;

// The bridge logs under the names of its platform side, so that one log reads alike everywhere.
constexpr const char* kProxyWrapper = "AndroidUsercentricsNativeProxyWrapper";
constexpr const char* kProxy = "AndroidUsercentricsNativeProxy";

void LogForwarded(const char* operation) {
  Log::InfoFormat("{0}::{1}", kProxyWrapper, operation);
  Log::InfoFormat("{0}::{1}", kProxy, operation);
}

// One element of the answer's consents array; the names given in Describe must match the JSON
// keys.
struct UsercentricsConsent {
  std::string templateId;
  bool status = false;

  static void Describe(TypeBuilder<UsercentricsConsent>& type) {
    type.Field("templateId", &UsercentricsConsent::templateId)
        .Field("status", &UsercentricsConsent::status);
  }
};

struct UsercentricsConsentResult {
  std::vector<UsercentricsConsent> consents;
  bool shouldCollectConsent = false;

  static void Describe(TypeBuilder<UsercentricsConsentResult>& type) {
    type.Field("consents", &UsercentricsConsentResult::consents)
        .Field("shouldCollectConsent", &UsercentricsConsentResult::shouldCollectConsent);
  }
};

// Read anew for each view that is shown, not kept in the view.
std::shared_ptr<UsercentricsConfigNode> ReadConfig() {
  return Core::Config().GetConfigNode<UsercentricsConfigNode>(UsercentricsConfigNode::kKey);
}

// An answer with template a at true and template b at false becomes two Legal consents, a Granted
// and b Denied. An empty array is a success without consents. The flag shouldCollectConsent is
// only logged.
ConsentViewResult ToConsentViewResult(const std::string& json) {
  Log::InfoFormat("{0}::{1}", kProxy, "OnResponseReceived");
  Log::Info(json);
  // The framework's reader would take an answer that was cut short.
  if (!platform::ParseJsonObject(json)) {
    return {.error = "The consent platform's answer cannot be read."};
  }
  const auto answer = Json::DeserializeFromString<UsercentricsConsentResult>(json);
  Log::InfoFormat("shouldCollectConsent: {0} count: {1}", answer.shouldCollectConsent,
                  answer.consents.size());
  ConsentViewResult result;
  for (const UsercentricsConsent& consent : answer.consents) {
    result.consents.push_back({ConsentType::Legal, consent.templateId,
                               consent.status ? ConsentStatus::Granted : ConsentStatus::Denied});
  }
  return result;
}

}  // namespace

void Describe(TypeBuilder<UsercentricsPopupLayout>& type) {
  using enum UsercentricsPopupLayout;
  type.Value("Default", Default).Value("Sheet", Sheet).Value("BottomPopup", BottomPopup);
  type.Value("CenterPopup", CenterPopup).Value("Fullscreen", Fullscreen);
}

void Describe(TypeBuilder<UsercentricsLoggerLevel>& type) {
  using enum UsercentricsLoggerLevel;
  type.Value("None", None).Value("Error", Error).Value("Warning", Warning).Value("Debug", Debug);
}

void UsercentricsConfigNode::Describe(TypeBuilder<UsercentricsConfigNode>& type) {
  using Self = UsercentricsConfigNode;
  type.Name("Vorlen.Privacy.Usercentrics.UsercentricsConfigNode")
      .Field("settingsId", &Self::settingsId)
      .Field("ruleSetId", &Self::ruleSetId)
      .Field("popupLayout", &Self::popupLayout)
      .Field("shouldPauseEngine", &Self::shouldPauseEngine)
      .Field("loggerLevel", &Self::loggerLevel)
      .Field("forcePopupDisplay", &Self::forcePopupDisplay);
}

void UsercentricsConsentView::Describe(TypeBuilder<UsercentricsConsentView>& type) {
  type.Name("Vorlen.Privacy.Usercentrics.UsercentricsConsentView").Bases<IConsentView>();
}

void UsercentricsConsentView::Show(Answered answered) {
  Log::Info("UsercentricsConsentView::Show");
  // When Begin returns false it has already answered, so answering here would do so twice.
  if (!Begin(std::move(answered), "consent view")) {
    return;
  }
  LogForwarded("ShowFirstLayerIfNeeded");
  const auto config = ReadConfig();
  // Begin has checked that the SDK is there. The callback uses this view, hence the binding to its
  // lifetime. The layout travels as a number, Default 0 to Fullscreen 4, so reordering the
  // enumerators would change what the SDK receives.
  FindSdk<ConsentSdk>()->ShowFirstLayerIfNeeded(
      OnMainThread(this, [this](const Result<std::string>& response) { OnResponse(response); }),
      config->shouldPauseEngine, static_cast<int>(config->popupLayout), config->forcePopupDisplay);
}

void UsercentricsConsentView::ShowLegalConsentManagement(Answered answered) {
  Log::Info("UsercentricsConsentView::ShowConsentManagement");
  if (!Begin(std::move(answered), "consent management view")) {
    return;
  }
  LogForwarded("ShowSecondLayer");
  // Opened whenever asked for, with no layout or forced display passed along.
  FindSdk<ConsentSdk>()->ShowSecondLayer(
      OnMainThread(this, [this](const Result<std::string>& response) { OnResponse(response); }),
      ReadConfig()->shouldPauseEngine);
}

bool UsercentricsConsentView::Begin(Answered answered, const char* viewName) {
  // Tested first, so that a second question cannot replace the callback of the first. The refused
  // caller gets a result with neither error nor consents, which ConsentService treats as an answer
  // that changes nothing.
  if (pending_) {
    Log::ErrorFormat(
        "UsercentricsConsentView is unable to show {0}, this instance is already busy "
        "showing another view.",
        viewName);
    answered({});
    return false;
  }
  if (!FindSdk<ConsentSdk>()) {
    answered({.error = "There is no consent-management platform."});
    return false;
  }
  // Stored only after both checks, so a refusal leaves the view free for another question.
  pending_ = std::move(answered);
  return true;
}

void UsercentricsConsentView::OnResponse(const Result<std::string>& response) {
  // The braces fill the first member, error, with the message. A failed call and an unreadable
  // answer thus take the same way out, and both are logged below.
  ConsentViewResult result =
      response ? ToConsentViewResult(*response) : ConsentViewResult{response.GetError().message};
  if (!result.error.empty()) {
    Log::ErrorFormat("{0}::{1} Error message: {2}", kProxy, "OnResponseFailed", result.error);
  }
  // Begin refuses new questions for as long as pending_ is set.
  CallOnce(pending_, std::move(result));
}

}  // namespace gb::Vorlen::Privacy::Usercentrics
