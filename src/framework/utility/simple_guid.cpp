/*
 * Makes identifiers over the 62 characters of kChars, either drawn at random or counted up like
 * numbers with those characters as digits. Counting carries from right to left, and a number that
 * is full grows by one digit.
 */
#include "framework/utility/simple_guid.h"

#include <random>
#include <stdexcept>
#include <utility>

namespace gb::Vorlen {

std::string SimpleGuid::NewGuid(size_t length) {
  std::random_device source;
  std::uniform_int_distribution<size_t> index(0, kChars.size() - 1);
  std::string guid(length, '\0');
  for (char& character : guid) {
    character = kChars[index(source)];
  }
  return guid;
}

std::string SimpleGuid::FirstGuid(size_t length) {
  return std::string(length, kChars.front());
}

std::string SimpleGuid::NextGuid(std::string_view previousGuid, int maxLength) {
  // Trailing last digits roll over together, so the one to raise is the last that is not 'z':
  // "A9z" raises '9' to 'A' and gives "AA0".
  const size_t position = previousGuid.find_last_not_of(kChars.back());
  if (position == std::string_view::npos) {
    if (maxLength > 0 && std::cmp_greater_equal(previousGuid.size(), maxLength)) {
      throw std::length_error("Unable to create next guid within provided length.");
    }
    // "zz" grows to "000", and an empty identifier to "0".
    return FirstGuid(previousGuid.size() + 1);
  }
  const size_t rank = kChars.find(previousGuid[position]);
  // `rank + 1` stays in range because the last character was ruled out above. A character outside
  // the alphabet is replaced by the first one.
  const char next = rank == std::string_view::npos ? kChars.front() : kChars[rank + 1];
  return std::string(previousGuid.substr(0, position)) + next +
         FirstGuid(previousGuid.size() - position - 1);
}

std::string SimpleGuid::NextGuidOfLength(std::string_view previousGuid, size_t length) {
  // A shorter identifier is not continued: counting restarts at the first one of the wanted
  // length.
  if (previousGuid.empty() || previousGuid.size() < length) {
    return FirstGuid(length);
  }
  return NextGuid(previousGuid, static_cast<int>(length));
}

}  // namespace gb::Vorlen
