#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/sdk_values.h"

namespace gb::ads {

struct DAROZVersion {
  static constexpr const char* Version = "1.57";
};

struct ZPCoreModules {
  /// The build's modules as "<version>/<channel>", and then three rows about the application.
  static platform::SdkTexts Modules();
  /// Without the channel; empty for a module that the build lacks.
  static std::string VersionOf(std::string_view module);
};

}  // namespace gb::ads
