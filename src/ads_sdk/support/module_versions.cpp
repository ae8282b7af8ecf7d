/*
 * Reports module versions out of one constant table, so a changed row shows in both methods.
 * Modules lists every row with a channel suffix and adds facts about the application; VersionOf
 * looks up a single row and leaves the suffix out.
 */
#include "ads_sdk/support/module_versions.h"

#include "platform/device/device.h"

namespace gb::ads {
namespace {

// A row that gives only a name takes the default version, so {"logger"} reads as 1.0.0.0.
struct Module {
  const char* name;
  const char* version = "1.0.0.0";
};

constexpr Module kModules[] = {
    {"logger"},
    {"core_main"},
    {"core_json_serializer"},
    {"core_engine"},
    {"core_modules_facade"},
    {"core_logger_configurator"},
    {"core_component_host"},
    {"core_assets"},
    {"build_defines"},
    {"core_native_utilities"},
    {"core_android_build_tools"},
    {"core_android_main_activity"},
    {"skadnetwork_support"},
    {"consent_interface"},
    {"quellbind_cross_promotion", "2.3.13.0"},
    {"cross_promo_ploxa", "3.0.2.0"},
    {"consent"},
    {"data_interface"},
    {"idfa_consent_native"},
    {"core_graphserializer"},
    {"core_data"},
    {"quellbind_game_host_client"},
    {"quellbind_data_point_data_provider"},
    {"plugins_daroz"},
    {"quellbind_facebook_datapoint_aliasing_service"},
    {"app_reviews"},
    {"plugins_interface"},
    {"apple_build_tools"},
    {"quellbind_build_tools"},
    {"application_metadata_interface"},
    {"application_metadata"},
    {"advertisements", "0.1.6.0"},
    {"advertisements_interface"},
    {"firebase_sdk"},
    {"firebase_remote_config"},
    {"firebase_crashlytics"},
    {"firebase_cloud_messaging"},
    {"advertising_id"},
    {"core_cloud_save_interface"},
    {"stores_variants"},
    {"facebook_interface"},
    {"facebook_sdk"},
    {"firebase_interface"},
    {"usercentrics"},
    {"tessaro_ids_importer"},
    {"cross_promo_waterfall_source"},
};

}  // namespace

platform::SdkTexts ZPCoreModules::Modules() {
  platform::SdkTexts rows;
  for (const auto& [name, version] : kModules) {
    rows.Add(name, std::string(version) + "/beta");
  }
  const platform::DeviceFacts& facts = platform::Device::Current().Facts();
  // These keys contain spaces and capitals, which no module name does, so they cannot clash with
  // the rows above.
  rows.Add("Bundle Version", facts.applicationVersion);
  rows.Add("Product Name", facts.productName);
  rows.Add("Application Identifier", facts.applicationIdentifier);
  return rows;
}

std::string ZPCoreModules::VersionOf(std::string_view module) {
  for (const auto& [name, version] : kModules) {
    // Compares the text exactly, so letter case counts.
    if (name == module) {
      return version;
    }
  }
  return {};
}

}  // namespace gb::ads
