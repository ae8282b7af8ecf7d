#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cloud/game_host/game_host_configuration.h"

namespace gb::Vorlen::GameHost {

/// The fields of a request, in order. A name may occur more than once.
class RequestForm {
 public:
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

  /// Also logs the field, without its credentials.
  RequestForm& AddParameter(std::string name, std::string value);
  std::string Encode() const;

 private:
  std::vector<RequestParameter> fields_;
};

/// Stands in a log for what must not be there.
inline constexpr const char* kMasked = "***";

/// The JSON text with session ids, tokens and codes masked; only the mask if it cannot be read.
std::string MaskCredentials(std::string_view json);

}  // namespace gb::Vorlen::GameHost
