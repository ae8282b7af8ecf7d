#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gb {

/// The one door through which the game stores its progress. Main thread only.
///
/// Each value is a property of the default cloud container, and reading a missing key creates it
/// with the default. Until that container is ready, values live in the device's key-value store.
/// A key found there wins over the container and is moved into it at its next use, unless its value
/// cannot be read as that type: then it is ignored, and removed once the container has loaded.
class SaveDataManager {
 public:
  using StoredValue = std::variant<std::int64_t, double, std::string>;

  SaveDataManager() = delete;

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);

  /// Stored as decimal text; anything else reads as the default.
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SetLong(std::string_view key, std::int64_t value);

  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);

  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);

  /// Stored as an int, of which only 1 reads as true.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);

  /// The stored form of a key, without creating or moving it.
  static std::optional<StoredValue> Peek(std::string_view key);

  /// Saves the progress and the device's key-value store now.
  static void Save();
  /// Asks for every container to be saved, and saves the key-value store once they are.
  static void SoftSave();
  /// Forgets the progress and the device's preferences.
  static void DeleteAll();
};

}  // namespace gb
