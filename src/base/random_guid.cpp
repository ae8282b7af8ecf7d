/*
 * Fills a template from the system's randomness: an x takes one of sixteen digits, the y one of
 * four, and the hyphens and the 4 stay.
 */
#include "base/random_guid.h"

#include <random>
#include <string_view>

namespace gb {

std::string RandomGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariants = "89ab";
  std::random_device source;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x' || place == 'y') {
      const std::string_view choices = place == 'x' ? kDigits : kVariants;
      // Both lengths are powers of two, so the remainder favours no digit.
      place = choices[source() % choices.size()];
    }
  }
  return guid;
}

}  // namespace gb
