#include "game/remote/remote_parameters.h"

#include <set>

#include "base/diagnostics.h"
#include "base/number.h"
#include "base/text.h"
#include "game/remote/firebase_remote_config.h"

namespace gb::RemoteParameters {

bool GetParameter(std::string_view key, bool defaultValue) {
  const std::string text = GetParameterString(key);
  if (EqualsIgnoreCase(Trim(text), "true")) {
    return true;
  }
  return EqualsIgnoreCase(Trim(text), "false") ? false : defaultValue;
}

int GetParameter(std::string_view key, int defaultValue) {
  return ParseNumber<int>(GetParameterString(key)).value_or(defaultValue);
}

float GetParameter(std::string_view key, float defaultValue) {
  return ParseNumber<float>(GetParameterString(key)).value_or(defaultValue);
}

std::string GetParameter(std::string_view key, std::string_view defaultValue) {
  std::string text = GetParameterString(key);
  return text.empty() ? std::string(defaultValue) : text;
}

std::string GetParameterString(std::string_view key) {
  // Names what can be tuned; once, since some values are read in every frame.
  static std::set<std::string> named;
  if (IsVerboseLog() && named.emplace(key).second) {
    LogInfo("Reading the remote value {}", key);
  }
  return FirebaseRemoteConfig::GetValueForKey(key);
}

}  // namespace gb::RemoteParameters
