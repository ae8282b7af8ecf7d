/*
 * Turns remote texts into typed values, with the caller's default as the fallback. Every reader
 * gets its text through GetParameterString, where a missing key is an empty text. Nothing is
 * cached, so a newly fetched value shows at the next read.
 */
#include "game/remote/remote_parameters.h"

#include <set>
#include <span>

#include "base/diagnostics.h"
#include "base/number.h"
#include "base/text.h"
#include "game/catalogue/game_extensions.h"
#include "game/remote/firebase_remote_config.h"

namespace gb::RemoteParameters {
namespace {

/// Once for each value, since some are read in every frame.
void TellRefused(std::string_view key, std::string_view text) {
  static std::set<std::string> refused;
  // The key and text are remembered together, so a different bad value for the same key is logged
  // again.
  if (refused.emplace(fmt::format("{}={}", key, text)).second) {
    LogWarning("The remote value {} = {} cannot be meant, and is ignored", key, text);
  }
}

template <class T>
std::optional<T> ReadNumber(std::string_view key, const ValueRange& range) {
  const std::string text = GetParameterString(key);
  std::optional<T> value = ParseNumber<T>(text);
  // Text that does not parse skips this and falls back silently. With a range of 0 to 3, "5"
  // parses, is logged and then dropped, so the caller's default is used.
  if (value && !range.Contains(*value)) {
    TellRefused(key, text);
    value.reset();
  }
  return value;
}

}  // namespace

bool GetParameter(std::string_view key, bool defaultValue) {
  const std::string text = GetParameterString(key);
  if (EqualsIgnoreCase(Trim(text), "true")) {
    return true;
  }
  // Anything but the two words, such as "1" or an empty text, gives the default.
  return EqualsIgnoreCase(Trim(text), "false") ? false : defaultValue;
}

int GetParameter(std::string_view key, int defaultValue, const ValueRange& range) {
  return ReadNumber<int>(key, range).value_or(defaultValue);
}

float GetParameter(std::string_view key, float defaultValue, const ValueRange& range) {
  return ReadNumber<float>(key, range).value_or(defaultValue);
}

std::string GetParameter(std::string_view key, std::string_view defaultValue) {
  std::string text = GetParameterString(key);
  return text.empty() ? std::string(defaultValue) : text;
}

std::vector<float> GetWeights(std::string_view key, std::string_view defaultValue,
                              std::size_t count) {
  const std::string text = GetParameter(key, defaultValue);
  std::vector<float> weights = GameExtensions::CommaStringToFloatList(text);
  // The size is tested first because first(count) needs at least that many elements. A longer list
  // is returned whole, though only its first `count` weights were checked.
  if (weights.size() >= count && IsDrawable(std::span(weights).first(count))) {
    return weights;
  }
  TellRefused(key, text);
  return GameExtensions::CommaStringToFloatList(defaultValue);
}

std::string GetParameterString(std::string_view key) {
  // Names what can be tuned; once, since some values are read in every frame.
  static std::set<std::string> named;
  // The key is recorded only while verbose logging is on, so switching it on later still names
  // each key.
  if (IsVerboseLog() && named.emplace(key).second) {
    LogInfo("Reading the remote value {}", key);
  }
  return FirebaseRemoteConfig::GetValueForKey(key);
}

}  // namespace gb::RemoteParameters
