#pragma once

#include <string>

namespace gb::platform {

/// What the application and the machine under it say about themselves.
struct DeviceFacts {
  std::string productName = "Grinder Bay";
  std::string applicationIdentifier = "com.vorlen.grinderbay";
  std::string applicationVersion;
  /// The store that installed the game; empty when none did.
  std::string installerName;
  /// Name and release, such as "Linux 6.1.0".
  std::string operatingSystem;
  std::string deviceModel;
  int memoryMegabytes = 0;
  /// 0 when the display does not say, as a desktop's does not.
  float dotsPerInch = 0;
  /// ISO 3166; empty when the system does not know it.
  std::string threeLetterCountry;

  static DeviceFacts OfThisMachine();
};

}  // namespace gb::platform
