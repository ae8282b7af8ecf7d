#pragma once

#include "platform/device/device.h"

namespace gb::Vorlen {

/// The device's language and region, as they were when the program started.
struct SystemLocaleProvider {
  /// The two-letter code of the language, in lower case.
  static std::string Language() { return platform::Device::Current().SystemLocale().language; }

  /// The two-letter code of the region, in upper case. A locale without one has the default's.
  static std::string Region() {
    const std::string& country = platform::Device::Current().SystemLocale().country;
    return country.empty() ? platform::Locale().country : country;
  }
};

}  // namespace gb::Vorlen
