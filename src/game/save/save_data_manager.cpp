#include "game/save/save_data_manager.h"

#include "base/number.h"
#include "platform/device/device.h"

namespace gb {

using platform::Prefs;

int SaveDataManager::GetInt(std::string_view key, int defaultValue) {
  return Prefs().GetInt(key, defaultValue);
}

void SaveDataManager::SetInt(std::string_view key, int value) {
  Prefs().SetInt(key, value);
}

std::int64_t SaveDataManager::GetLong(std::string_view key, std::int64_t defaultValue) {
  const std::string text = GetString(key, std::to_string(defaultValue));
  return ParseNumber<std::int64_t>(text).value_or(defaultValue);
}

void SaveDataManager::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

float SaveDataManager::GetFloat(std::string_view key, float defaultValue) {
  return Prefs().GetFloat(key, defaultValue);
}

void SaveDataManager::SetFloat(std::string_view key, float value) {
  Prefs().SetFloat(key, value);
}

std::string SaveDataManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs().GetString(key, defaultValue);
}

void SaveDataManager::SetString(std::string_view key, std::string_view value) {
  Prefs().SetString(key, std::string(value));
}

bool SaveDataManager::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveDataManager::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

std::optional<SaveDataManager::StoredValue> SaveDataManager::Peek(std::string_view key) {
  const StoredValue* value = Prefs().Find(key);
  return value != nullptr ? std::optional(*value) : std::nullopt;
}

void SaveDataManager::Save() {
  Prefs().Save();
}

void SaveDataManager::SoftSave() {
  Prefs().Save();
}

void SaveDataManager::DeleteAll() {
  Prefs().DeleteAll();
}

}  // namespace gb
