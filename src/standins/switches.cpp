/*
 * Turns the name and text of a switch into a typed field of Switches. Set picks the field by its
 * key, and where the values are a fixed list, Choose looks the text up in it. A refused value
 * leaves the field as it was.
 */
#include "standins/switches.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace gb::standins {
namespace {

/// The names stand in the order of the values.
template <class Value>
Result<> Choose(Value& target, std::string_view key, std::string_view value,
                const std::vector<std::string>& names) {
  const auto found = std::ranges::find(names, value);
  if (found == names.end()) {
    return Error{fmt::format("The switch '{}' takes one of: {}.", key, Join(names, ", "))};
  }
  // The position is the value: "granted" is at 1, which gives Consent::Granted, and for the
  // network 0 and 1 become false and true.
  target = static_cast<Value>(found - names.begin());
  return {};
}

}  // namespace

Result<> Switches::Set(std::string_view key, std::string_view value) {
  if (key == "network") {
    return Choose(network, key, value, {"off", "on"});
  }
  if (key == "consent") {
    return Choose(consent, key, value, {"ask", "granted", "denied"});
  }
  if (key == "ads") {
    return Choose(ads, key, value, {"fill", "empty", "fail"});
  }
  if (key == "installed") {
    installed = Split(value, ',');
    return {};
  }
  if (key != "user") {
    return Error{
        fmt::format("There is no switch '{}': try network, consent, ads, installed or user.", key)};
  }
  if (value.empty()) {
    return Error{"The switch 'user' takes a user id."};
  }
  user = value;
  return {};
}

}  // namespace gb::standins
