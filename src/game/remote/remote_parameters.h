#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/save/value_range.h"

/// Typed readers of the remote configuration. Each gives `defaultValue` until the configuration
/// has arrived, and for a value that is missing or does not parse. Read at the point of use.
///
/// A number is read with the range of the values it can take, declared where the key is read: a
/// value outside it cannot be meant, and gives the default as one that does not parse does.
namespace gb::RemoteParameters {

bool GetParameter(std::string_view key, bool defaultValue);
int GetParameter(std::string_view key, int defaultValue, const ValueRange& range);
float GetParameter(std::string_view key, float defaultValue, const ValueRange& range);
std::string GetParameter(std::string_view key, std::string_view defaultValue);

/// A number is never read without its range.
int GetParameter(std::string_view key, int defaultValue) = delete;
float GetParameter(std::string_view key, float defaultValue) = delete;
double GetParameter(std::string_view key, double defaultValue) = delete;

/// Keeps a literal from being taken for a bool.
inline std::string GetParameter(std::string_view key, const char* defaultValue) {
  return GetParameter(key, std::string_view(defaultValue));
}

/// A table of `count` weights to draw from, as a comma list: the remote one if it holds that many
/// numbers and a draw can use them (`IsDrawable`), else `defaultValue`.
std::vector<float> GetWeights(std::string_view key, std::string_view defaultValue,
                              std::size_t count);

/// The remote text, or the empty text.
std::string GetParameterString(std::string_view key);

}  // namespace gb::RemoteParameters
