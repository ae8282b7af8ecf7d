/*
 * Converts the build's date and time between `DateTime` and the text kept in the configuration
 * node, and gives access to that node. `UpdateBuildInfo` writes the layout that `ParseDateTime`
 * reads, so the two must change together.
 */
#include "framework/utility/build_info.h"

#include <fmt/core.h>

#include "framework/core/core.h"

namespace gb::Vorlen {

DateTime BuildInfoConfigNode::ParseDateTime() const {
  if (dateTimeText.empty()) {
    return {};
  }
  const std::string_view text = dateTimeText;
  std::optional<DateTime> time;
  // Only a text of 19 characters is rearranged for the ISO parser: "06/15/2024 13:05:09" becomes
  // "2024-06-15T13:05:09Z". Any other length leaves `time` empty and ends in the same exception as
  // a failed parse.
  if (text.size() == std::string_view("MM/DD/YYYY hh:mm:ss").size()) {
    time = DateTime::ParseIso(fmt::format("{}-{}-{}T{}Z", text.substr(6, 4), text.substr(0, 2),
                                          text.substr(3, 2), text.substr(11)));
  }
  if (!time) {
    throw std::invalid_argument(fmt::format("'{}' is not a date and time.", text));
  }
  return *time;
}

void BuildInfoConfigNode::UpdateBuildInfo(const std::string& productName,
                                          const std::string& buildVersion, int buildNumber,
                                          const std::string& buildDate, DateTime buildDateTime) {
  const CivilTime time = buildDateTime.ToCivil();
  version = buildVersion;
  build = buildNumber;
  // The zero padding keeps each part at the fixed position where `ParseDateTime` cuts it out.
  // Fractions of a second are dropped.
  dateTimeText = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year,
                             time.hour, time.minute, time.second);
  infoString = fmt::format("{} ({} build:{} ({}))", productName, version, build, buildDate);
}

void BuildInfoConfigNode::Describe(TypeBuilder<BuildInfoConfigNode>& type) {
  type.Name("Vorlen.BuildInfoConfigNode")
      .Field("infoString", &BuildInfoConfigNode::infoString)
      .Field("version", &BuildInfoConfigNode::version)
      .Field("build", &BuildInfoConfigNode::build)
      .Field("dateTimeText", &BuildInfoConfigNode::dateTimeText);
}

std::shared_ptr<BuildInfoConfigNode> BuildInfo::ConfigNode() {
  return Core::Config().GetConfigNode<BuildInfoConfigNode>(BuildInfoConfigNode::kKey);
}

}  // namespace gb::Vorlen
