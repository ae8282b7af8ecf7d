#pragma once

#include <random>
#include <string>

namespace gb::Vorlen::DataPoints {

/// A version 4 identifier in its 36-character form, from the system's source of randomness.
inline std::string RandomGuid() {
  constexpr const char* kDigits = "0123456789abcdef";
  std::random_device source;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') {
      place = kDigits[source() % 16];
    } else if (place == 'y') {
      place = kDigits[8 + source() % 4];
    }
  }
  return guid;
}

}  // namespace gb::Vorlen::DataPoints
