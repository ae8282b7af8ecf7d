#include "framework/platform_services/application_metadata_service.h"

#include "base/text.h"
#include "framework/core/core.h"
#include "framework/platform_services/system_locale_provider.h"

namespace gb::Vorlen::Metadata {

void LocalizedPrivacyPolicyUrls::Describe(TypeBuilder<LocalizedPrivacyPolicyUrls>& type) {
  using Self = LocalizedPrivacyPolicyUrls;
  type.Field("isoLanguageCode", &Self::isoLanguageCode)
      .Field("privacyPolicyUrl", &Self::privacyPolicyUrl)
      .Field("termsOfServiceUrl", &Self::termsOfServiceUrl);
}

void ApplicationMetadataConfigNode::Describe(TypeBuilder<ApplicationMetadataConfigNode>& type) {
  using Self = ApplicationMetadataConfigNode;
  type.Name("Vorlen.Metadata.ApplicationMetadataConfigNode")
      .Field("termsOfServiceUrl", &Self::termsOfServiceUrl)
      .Field("privacyPolicyUrl", &Self::privacyPolicyUrl)
      .Field("localizedUrls", &Self::localizedUrls);
}

bool ApplicationMetadataConfigNode::UpgradeVersion() {
  if (advertisingAttributionReportEndpoint != kFormerReportEndpoint) {
    return false;
  }
  advertisingAttributionReportEndpoint = kReportEndpoint;
  return true;
}

void IApplicationMetadataService::Describe(TypeBuilder<IApplicationMetadataService>& type) {
  type.Name("Vorlen.Metadata.IApplicationMetadataService").Bases<ICoreService>();
  type.ServiceIdentifyingType();
}

void ApplicationMetadataService::Describe(TypeBuilder<ApplicationMetadataService>& type) {
  type.Name("Vorlen.Metadata.ApplicationMetadataService").Bases<IApplicationMetadataService>();
  type.RequiredServices<>();
}

void ApplicationMetadataService::Initialize() {
  config_ = Core::Config().GetConfigNode<ApplicationMetadataConfigNode>(config_->Key());
}

std::string ApplicationMetadataService::StoreApplicationIdentifier() const {
  return platform::Device::Current().Facts().applicationIdentifier;
}

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
  return ChooseUrls().privacyPolicyUrl + (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
  return ChooseUrls().termsOfServiceUrl + (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::ChooseUrls() const {
  for (const LocalizedPrivacyPolicyUrls& urls : config_->localizedUrls) {
    if (EqualsIgnoreCase(urls.isoLanguageCode, SystemLocaleProvider::Language())) {
      return urls;
    }
  }
  return {.privacyPolicyUrl = config_->privacyPolicyUrl,
          .termsOfServiceUrl = config_->termsOfServiceUrl};
}

}  // namespace gb::Vorlen::Metadata
