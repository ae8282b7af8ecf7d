#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace gb::standins {

/// How the world outside behaves.
struct Switches {
  enum class Consent { Ask, Granted, Denied };
  enum class Ads { Fill, Empty, Fail };

  bool network = true;
  Consent consent = Consent::Ask;
  /// With `Empty` no ad loads; with `Fail` ads load, and fail when they are shown.
  Ads ads = Ads::Fill;
  /// Whom the test login logs in.
  std::string user = "1001";
  /// The packages of the other applications on the device; set as a list with commas.
  std::vector<std::string> installed;

  /// Sets a switch by its name; the error says what would have been accepted.
  Result<> Set(std::string_view key, std::string_view value);
};

}  // namespace gb::standins
