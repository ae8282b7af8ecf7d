#include "game/save/save_data_manager.h"

#include "base/number.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using platform::Prefs;
using Vorlen::Core;
using Vorlen::NullableString;
using Vorlen::Data::IDataService;
using Vorlen::Data::Property;

IDataService* RunningService() {
  IDataService* data = Core::Data();
  return data != nullptr && data->IsInitialized() ? data : nullptr;
}

// Once the container has loaded it is used even while it cannot be saved, as during a change of
// account: a value written to the device then would win over the account's after the reload.
IDataService* ServiceWithProgress() {
  IDataService* data = RunningService();
  return data != nullptr && data->HasContainerLoaded(data->DefaultCloudContainerKey()) ? data
                                                                                       : nullptr;
}

/// Null until the container has loaded, and for a property of another type.
template <class T>
Property<T> PropertyOf(std::string_view key, const T& defaultValue) {
  IDataService* data = ServiceWithProgress();
  return data != nullptr ? data->GetProperty<T>(std::string(key), defaultValue,
                                                data->DefaultCloudContainerKey())
                         : nullptr;
}

int ReadFromDevice(std::string_view key, int fallback) {
  return Prefs().GetInt(key, fallback);
}

float ReadFromDevice(std::string_view key, float fallback) {
  return Prefs().GetFloat(key, fallback);
}

NullableString ReadFromDevice(std::string_view key, const NullableString& fallback) {
  const auto* integer = std::get_if<std::int64_t>(Prefs().Find(key));
  return integer != nullptr ? std::to_string(*integer) : Prefs().GetString(key, *fallback);
}

void WriteToDevice(std::string_view key, int value) {
  Prefs().SetInt(key, value);
}

void WriteToDevice(std::string_view key, float value) {
  Prefs().SetFloat(key, value);
}

void WriteToDevice(std::string_view key, const NullableString& value) {
  Prefs().SetString(key, *value);
}

/// Puts the value into the container in place of the device's key; false if that cannot be saved.
template <class T>
bool MoveIntoContainer(std::string_view key, const T& value) {
  IDataService* data = ServiceWithProgress();
  if (data == nullptr || !data->IsContainerInitialized(data->DefaultCloudContainerKey())) {
    return false;
  }
  const Property<T> property = PropertyOf(key, value);
  if (!property) {
    return false;
  }
  property->SetValue(value);
  Prefs().DeleteKey(key);
  // No other container may be saved first, or the deletion would reach the disk without the value.
  data->SaveImmediately(data->DefaultCloudContainerKey());
  return true;
}

template <class T>
T Get(std::string_view key, const T& defaultValue) {
  if (Prefs().HasKey(key)) {
    const T value = ReadFromDevice(key, defaultValue);
    MoveIntoContainer(key, value);
    return value;
  }
  const Property<T> property = PropertyOf(key, defaultValue);
  return property ? property->Value() : defaultValue;
}

template <class T>
void Set(std::string_view key, const T& value) {
  if (Prefs().HasKey(key) || ServiceWithProgress() == nullptr) {
    if (!MoveIntoContainer(key, value)) {
      WriteToDevice(key, value);
    }
  } else if (const Property<T> property = PropertyOf(key, value)) {
    property->SetValue(value);
  }
}

template <class T>
const T* ValueIn(const Vorlen::ISmartProperty* property) {
  const auto* typed = dynamic_cast<const Vorlen::SmartProperty<T>*>(property);
  return typed != nullptr ? &typed->Value() : nullptr;
}

}  // namespace

int SaveDataManager::GetInt(std::string_view key, int defaultValue) {
  return Get(key, defaultValue);
}

void SaveDataManager::SetInt(std::string_view key, int value) {
  Set(key, value);
}

std::int64_t SaveDataManager::GetLong(std::string_view key, std::int64_t defaultValue) {
  const std::string text = GetString(key, std::to_string(defaultValue));
  return ParseNumber<std::int64_t>(text).value_or(defaultValue);
}

void SaveDataManager::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

float SaveDataManager::GetFloat(std::string_view key, float defaultValue) {
  return Get(key, defaultValue);
}

void SaveDataManager::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

std::string SaveDataManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, NullableString(defaultValue)).value_or(std::string(defaultValue));
}

void SaveDataManager::SetString(std::string_view key, std::string_view value) {
  Set(key, NullableString(value));
}

bool SaveDataManager::GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveDataManager::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

std::optional<SaveDataManager::StoredValue> SaveDataManager::Peek(std::string_view key) {
  if (const StoredValue* value = Prefs().Find(key)) {
    return *value;
  }
  const IDataService* data = ServiceWithProgress();
  const auto property = data != nullptr ? data->FindProperty(std::string(key)) : nullptr;
  if (const int* integer = ValueIn<int>(property.get())) {
    return std::int64_t{*integer};
  }
  if (const float* real = ValueIn<float>(property.get())) {
    return double{*real};
  }
  const NullableString* text = ValueIn<NullableString>(property.get());
  return text != nullptr && *text ? std::optional<StoredValue>(**text) : std::nullopt;
}

void SaveDataManager::Save() {
  // The container's save takes the device's changes along, which makes one transaction of both.
  if (IDataService* data = ServiceWithProgress()) {
    data->SaveImmediately(data->DefaultCloudContainerKey());
  }
  Prefs().Save();
}

void SaveDataManager::SoftSave() {
  if (IDataService* data = RunningService()) {
    data->SaveAll([](bool success) {
      if (success) {
        Prefs().Save();
      }
    });
  }
}

void SaveDataManager::DeleteAll() {
  Prefs().DeleteAll();
  if (IDataService* data = RunningService()) {
    data->ClearAll();
  }
}

}  // namespace gb
