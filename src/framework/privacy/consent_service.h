/*
 * Declares the consent service with the configuration that tells it which view class answers for
 * which consent types. The configuration is read at the start; after that the service works from
 * its own list of views.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/config/config_node.h"
#include "framework/privacy/consent_service_interface.h"

namespace gb::Vorlen::Privacy {

struct ConsentTypeViewConfiguration {
  ConsentType consentType = ConsentType::None;
  // Resolved by name through reflection, former names included. An entry with an empty name is
  // skipped and asks for nothing.
  std::string consentViewTypeName;
  bool askForConsentAutomatically = false;

  static void Describe(TypeBuilder<ConsentTypeViewConfiguration>& type);
};

struct ConsentConfigNode final : ConfigNode {
  static constexpr const char* kKey = "consent";

  std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;

  std::string Key() const override { return kKey; }
  static void Describe(TypeBuilder<ConsentConfigNode>& type);
};

/// Puts every question to the views that the configuration names, the legal one first, and records
/// their answers. Its question at the start holds nothing up.
class ConsentService final : public CoreService, public IConsentService {
 public:
  static void Describe(TypeBuilder<ConsentService>& type);

  std::vector<Consent> GetConsents(ConsentType consentType) const override;
  ConsentStatus GetConsentStatus(std::string_view serviceIdentifier) const override;
  bool DidAskForConsent(ConsentType consentType) const override;
  Completion<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
  Completion<ConsentViewResult> OpenConsentManagementAsync() override;

 private:
  struct ConsentViewInfo {
    // Identifies the element: CreateViewsInfos keeps one for each view class.
    const Type* consentViewType;
    ConsentType consentType = ConsentType::None;
  };

  void Initialize() override;
  void Deinitialize() override;

  void CreateViewsInfos(const ConsentConfigNode& config);
  void AskForConsentAutomatically(const ConsentConfigNode& config);
  /// Runs the question for as long as the service does; an exception becomes its error.
  Completion<ConsentViewResult> Run(Task<ConsentViewResult> question);
  Task<ConsentViewResult> Ask(ConsentType consentType);
  // Takes the element by value, so the coroutine does not depend on consentViewInfos_ while it
  // waits.
  Task<ConsentViewResult> AskView(ConsentViewInfo info, ConsentType askedType);
  Task<ConsentViewResult> OpenManagement();
  ConsentViewResult Fail(std::string error);
  void ApplyConsentChange(const std::vector<Consent>& consents);

  // Keyed by service identifier; consents with an empty one are not kept here.
  OrderedMap<std::string, Consent> consents_;
  // In the order of asking, sorted once when the configuration has been read.
  std::vector<ConsentViewInfo> consentViewInfos_;
  // The union of the types of all elements in consentViewInfos_.
  ConsentType supportedConsentTypes_ = ConsentType::None;
  // Grows as views are about to be shown, whatever they answer.
  ConsentType askedConsentTypes_ = ConsentType::None;
  // Owns the running questions; resetting it ends them.
  LifetimeScope questions_;
};

}  // namespace gb::Vorlen::Privacy
