#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/save/save_keys.h"

namespace gb {

/// The one door through which the game stores its progress. Main thread only.
///
/// Each value is a property of the default cloud container, and reading a missing key creates it
/// with the default. Until that container is ready, values live in the device's key-value store.
/// A key found there wins over the container and is moved into it at its next use, unless its value
/// cannot be read as that type: then it is ignored, and removed once the container has loaded.
///
/// A number is read and written under its `NumberKey`, which says what values it can take. A
/// leftover outside that range is ignored like an unreadable one; a stored value outside it reads
/// as the nearest value inside, and stays stored as it is until it is next set. A value set outside
/// it is stored as the nearest inside, which the setter gives back; each is logged once.
class SaveDataManager {
 public:
  using StoredValue = std::variant<std::int64_t, double, std::string>;
  /// Whether a text is one that its key can hold.
  using TextCheck = bool (*)(std::string_view text);

  SaveDataManager() = delete;

  static int GetInt(const NumberKey& key, int defaultValue = 0);
  static int SetInt(const NumberKey& key, int value);

  /// Stored as decimal text; anything else reads as the default.
  static std::int64_t GetLong(const NumberKey& key, std::int64_t defaultValue = 0);
  static std::int64_t SetLong(const NumberKey& key, std::int64_t value);

  static float GetFloat(const NumberKey& key, float defaultValue = 0);
  static float SetFloat(const NumberKey& key, float value);

  /// A text that `isReadable` refuses is as unreadable as a value of another type: a leftover of
  /// it is ignored, and a stored one reads as the default; each is logged once.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {},
                               TextCheck isReadable = nullptr);
  static void SetString(std::string_view key, std::string_view value);

  /// Stored as an int, of which only 1 reads as true.
  static bool GetBool(const NumberKey& key, bool defaultValue = false);
  static void SetBool(const NumberKey& key, bool value);

  /// The stored form of a key, without creating or moving it.
  static std::optional<StoredValue> Peek(std::string_view key);

  /// Saves the progress and the device's key-value store at the end of this frame, in one save
  /// with every other change of the frame: each decision is saved whole or not at all. Before the
  /// progress has loaded, saves the device's store now.
  static void Save();
  /// Forgets the progress and the device's preferences.
  static void DeleteAll();
};

}  // namespace gb
