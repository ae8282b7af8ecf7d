#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/config/config_node.h"
#include "framework/core/core_service.h"

namespace gb::Vorlen::Metadata {

struct LocalizedPrivacyPolicyUrls {
  std::string isoLanguageCode;
  std::string privacyPolicyUrl;
  std::string termsOfServiceUrl;

  static void Describe(TypeBuilder<LocalizedPrivacyPolicyUrls>& type);
};

struct ApplicationMetadataConfigNode final : ConfigNode, IVersionedConfigNode {
  static constexpr const char* kKey = "core_applicationMetadata";
  static constexpr const char* kReportEndpoint = "https://services.localhost/attribution/reports";
  static constexpr const char* kFormerReportEndpoint = "https://services.localhost/attribution";

  std::string termsOfServiceUrl;
  std::string privacyPolicyUrl;
  std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;

  // For the authoring tools, and no part of the configuration's text.
  int companyIndex = 0;
  std::string advertisingAttributionReportEndpoint = kReportEndpoint;
  std::string appStoreId;

  std::string Key() const override { return kKey; }
  bool UpgradeVersion() override;
  static void Describe(TypeBuilder<ApplicationMetadataConfigNode>& type);
};

class IApplicationMetadataService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IApplicationMetadataService>& type);

  virtual std::string StoreApplicationIdentifier() const = 0;
  // In the device's language, if the configuration has an entry for it.
  virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
  virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

class ApplicationMetadataService final : public CoreService, public IApplicationMetadataService {
 public:
  static constexpr const char* MobileViewUrlSuffix = "?layout=mobile";

  static void Describe(TypeBuilder<ApplicationMetadataService>& type);

  std::string StoreApplicationIdentifier() const override;
  std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const override;
  std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const override;

 private:
  void Initialize() override;
  void Deinitialize() override {}

  LocalizedPrivacyPolicyUrls ChooseUrls() const;

  std::shared_ptr<ApplicationMetadataConfigNode> config_ =
      std::make_shared<ApplicationMetadataConfigNode>();
};

}  // namespace gb::Vorlen::Metadata
