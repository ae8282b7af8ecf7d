#pragma once

#include <string>
#include <string_view>

/// Typed readers of the remote configuration. Each gives `defaultValue` until the configuration
/// has arrived, and for a value that is missing or does not parse. Read at the point of use.
namespace gb::RemoteParameters {

bool GetParameter(std::string_view key, bool defaultValue);
int GetParameter(std::string_view key, int defaultValue);
float GetParameter(std::string_view key, float defaultValue);
std::string GetParameter(std::string_view key, std::string_view defaultValue);

/// Keeps a literal from being taken for a bool.
inline std::string GetParameter(std::string_view key, const char* defaultValue) {
  return GetParameter(key, std::string_view(defaultValue));
}

/// The remote text, or the empty text.
std::string GetParameterString(std::string_view key);

}  // namespace gb::RemoteParameters
