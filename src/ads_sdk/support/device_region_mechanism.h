#pragma once

#include <string>

namespace gb::ads {

struct DeviceRegionMechanism {
  /// The device's country as two letters. One that is not known gives the locale's, or else "US".
  static std::string GetDeviceLocalization();
};

}  // namespace gb::ads
