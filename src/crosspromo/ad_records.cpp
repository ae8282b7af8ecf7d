#include "crosspromo/ad_records.h"

#include "base/text.h"

namespace gb::Vorlen::CrossPromo {
namespace {

std::string FieldText(const std::string& name, const std::string& value) {
  return name + ": " + (value.empty() ? "(null)" : value) + ", ";
}

std::string FieldText(const std::string& name, bool value) {
  return name + (value ? ": True, " : ": False, ");
}

std::string FieldText(const std::string& name, const std::vector<std::string>& values) {
  return name + " [ " + Join(values, ", ") + "], ";
}

/// Visits the name and the member of each field, in their order.
void ForEachField(const auto& visit) {
  visit("placementIdentifier", &DisplayedAdInfo::placementIdentifier);
  visit("creationId", &DisplayedAdInfo::creationId);
  visit("promotedAppId", &DisplayedAdInfo::promotedAppId);
  visit("promotedAppName", &DisplayedAdInfo::promotedAppName);
  visit("clickTrackingUrls", &DisplayedAdInfo::clickTrackingUrls);
  visit("impressionTrackingUrls", &DisplayedAdInfo::impressionTrackingUrls);
  visit("promotedMediaType", &DisplayedAdInfo::promotedMediaType);
  visit("appStoreProductPageId", &DisplayedAdInfo::appStoreProductPageId);
  visit("alternativeClickUrl", &DisplayedAdInfo::alternativeClickUrl);
  visit("bundleId", &DisplayedAdInfo::bundleId);
  visit("vendorBundleId", &DisplayedAdInfo::vendorBundleId);
  visit("appStoreId", &DisplayedAdInfo::appStoreId);
  visit("useDefaultPage", &DisplayedAdInfo::useDefaultPage);
  visit("storeUrl", &DisplayedAdInfo::storeUrl);
  visit("webUrl", &DisplayedAdInfo::webUrl);
  visit("utmSource", &DisplayedAdInfo::utmSource);
  visit("alreadyClicked", &DisplayedAdInfo::alreadyClicked);
  visit("alreadyImpressed", &DisplayedAdInfo::alreadyImpressed);
}

}  // namespace

std::string DisplayedAdInfo::ToString() const {
  std::string text;
  ForEachField([&](const char* name, auto member) { text += FieldText(name, this->*member); });
  return text;
}

void DisplayedAdInfo::Describe(TypeBuilder<DisplayedAdInfo>& type) {
  ForEachField([&type](const char* name, auto member) { type.Field(name, member); });
}

void WaterfallEntry::Describe(TypeBuilder<WaterfallEntry>& type) {
  type.Field("info", &WaterfallEntry::info);
  type.Field("hostAssetUrl", &WaterfallEntry::hostAssetUrl);
  type.Field("contentAssetUrl", &WaterfallEntry::contentAssetUrl);
}

}  // namespace gb::Vorlen::CrossPromo
