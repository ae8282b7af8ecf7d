#pragma once

#include <string>

#include "base/date_time.h"
#include "framework/config/config_node.h"

namespace gb::Vorlen {

/// What the build's tooling wrote about the build.
struct BuildInfoConfigNode final : ConfigNode {
  static constexpr const char* kKey = "BuildInfo";

  std::string infoString = "N/A";
  std::string version;
  int build = 0;
  /// As in "06/15/2024 13:05:09".
  std::string dateTimeText;

  /// The smallest time for an empty text. Throws `std::invalid_argument` for one that is no date.
  DateTime ParseDateTime() const;
  void UpdateBuildInfo(const std::string& productName, const std::string& buildVersion,
                       int buildNumber, const std::string& buildDate, DateTime buildDateTime);

  std::string Key() const override { return kKey; }
  static void Describe(TypeBuilder<BuildInfoConfigNode>& type);
};

struct BuildInfo {
  static std::shared_ptr<BuildInfoConfigNode> ConfigNode();

  static std::string BuildVersion() { return ConfigNode()->version; }
  static int BuildNumber() { return ConfigNode()->build; }
  static DateTime BuildDateTime() { return ConfigNode()->ParseDateTime(); }
  static std::string InfoString() { return ConfigNode()->infoString; }
};

}  // namespace gb::Vorlen
