#pragma once

#include <string>

#include "base/result.h"
#include "framework/config/config_node.h"
#include "framework/privacy/consent_view.h"

namespace gb::Vorlen::Privacy::Usercentrics {

enum class UsercentricsPopupLayout { Default, Sheet, BottomPopup, CenterPopup, Fullscreen };
enum class UsercentricsLoggerLevel { None, Error, Warning, Debug };

void Describe(TypeBuilder<UsercentricsPopupLayout>& type);
void Describe(TypeBuilder<UsercentricsLoggerLevel>& type);

struct UsercentricsConfigNode final : ConfigNode {
  static constexpr const char* kKey = "usercentrics";

  // These three are held for the platform's own set-up, and are not passed to it from here.
  std::string settingsId;
  std::string ruleSetId;
  UsercentricsLoggerLevel loggerLevel = UsercentricsLoggerLevel::None;

  UsercentricsPopupLayout popupLayout = UsercentricsPopupLayout::Default;
  bool shouldPauseEngine = true;
  bool forcePopupDisplay = false;

  std::string Key() const override { return kKey; }
  static void Describe(TypeBuilder<UsercentricsConfigNode>& type);
};

/// The legal consent, one for each data-processing service, from the consent-management platform.
class UsercentricsConsentView final : public IConsentView {
 public:
  static void Describe(TypeBuilder<UsercentricsConsentView>& type);

  ConsentType SupportedConsentTypes() const override { return ConsentType::Legal; }
  void Show(Answered answered) override;
  void ShowLegalConsentManagement(Answered answered) override;

 private:
  /// Takes the question on, or else answers it at once.
  bool Begin(Answered answered, const char* viewName);
  void OnResponse(const Result<std::string>& response);

  Answered pending_;
};

}  // namespace gb::Vorlen::Privacy::Usercentrics
