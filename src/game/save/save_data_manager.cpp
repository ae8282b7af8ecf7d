#include "game/save/save_data_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <variant>

#include "base/diagnostics.h"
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
using StoredValue = platform::KeyValueStore::Value;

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

template <class T>
const T* ValueIn(const Vorlen::ISmartProperty* property) {
  const auto* typed = dynamic_cast<const Vorlen::SmartProperty<T>*>(property);
  return typed != nullptr ? &typed->Value() : nullptr;
}

/// A stored value, whatever the type of its property: a whole number, a float or a text.
using AnyStored = std::variant<std::int64_t, float, std::string>;

std::optional<AnyStored> StoredIn(const Vorlen::ISmartProperty& property) {
  if (const bool* flag = ValueIn<bool>(&property)) {
    return std::int64_t{*flag ? 1 : 0};
  }
  if (const int* integer = ValueIn<int>(&property)) {
    return std::int64_t{*integer};
  }
  if (const std::int64_t* integer = ValueIn<std::int64_t>(&property)) {
    return *integer;
  }
  if (const float* real = ValueIn<float>(&property)) {
    return *real;
  }
  const NullableString* text = ValueIn<NullableString>(&property);
  return text != nullptr && *text ? std::optional<AnyStored>(**text) : std::nullopt;
}

/// The whole number that a float is, if it is one that a 64-bit integer holds.
std::optional<std::int64_t> WholeNumberOf(float real) {
  constexpr float kBeyond = 9.2233720e18f;
  return std::isfinite(real) && std::trunc(real) == real && real > -kBeyond && real < kBeyond
             ? std::optional(static_cast<std::int64_t>(real))
             : std::nullopt;
}

// Each gives the stored value in the type the game reads, where it converts exactly.
std::optional<int> Converted(const AnyStored& stored, int /*type*/) {
  std::optional<std::int64_t> whole;
  if (const auto* integer = std::get_if<std::int64_t>(&stored)) {
    whole = *integer;
  } else if (const auto* real = std::get_if<float>(&stored)) {
    whole = WholeNumberOf(*real);
  } else {
    return ParseNumber<int>(std::get<std::string>(stored));
  }
  return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole))
                                             : std::nullopt;
}

std::optional<float> Converted(const AnyStored& stored, float /*type*/) {
  if (const auto* integer = std::get_if<std::int64_t>(&stored)) {
    const float real = static_cast<float>(*integer);
    return WholeNumberOf(real) == *integer ? std::optional(real) : std::nullopt;
  }
  if (const auto* text = std::get_if<std::string>(&stored)) {
    return ParseNumber<float>(*text);
  }
  return std::get<float>(stored);
}

std::optional<NullableString> Converted(const AnyStored& stored, const NullableString& /*type*/) {
  if (const auto* text = std::get_if<std::string>(&stored)) {
    return NullableString(*text);
  }
  const auto* integer = std::get_if<std::int64_t>(&stored);
  const std::optional<std::int64_t> whole =
      integer != nullptr ? std::optional(*integer) : WholeNumberOf(std::get<float>(stored));
  // Spelt out: an optional made from a nullable text would be taken for a copy of it.
  return whole ? std::optional<NullableString>(std::to_string(*whole)) : std::nullopt;
}

std::string TextOf(const AnyStored& stored) {
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, stored);
}

/// A property stored under another type than the game reads it in (by hand, or by another make of
/// the game) gives way to one of the game's type: with its value where that converts exactly, and
/// else with the default, told once. So the value is read, and the next save writes the game's
/// type.
template <class T>
void ReplaceIfOfAnotherType(IDataService& data, const std::string& key, const T& defaultValue) {
  const std::shared_ptr<Vorlen::ISmartProperty> found = data.FindProperty(key);
  if (!found || &found->ValueType() == &Vorlen::TypeOf<T>()) {
    return;
  }
  const std::optional<AnyStored> stored = StoredIn(*found);
  const std::optional<T> value = stored ? Converted(*stored, defaultValue) : std::nullopt;
  const std::string storedType = found->ValueType().Stored().fullName;
  if (value) {
    LogInfo("The saved value {} of '{}' is stored as {}, and is read and saved as {}",
            TextOf(*stored), key, storedType, Vorlen::TypeOf<T>().Stored().fullName);
  } else {
    LogWarning("The saved value of '{}' is stored as {} and cannot be read as {}, and is ignored",
               key, storedType, Vorlen::TypeOf<T>().Stored().fullName);
  }
  data.DeletePropertyWithoutSave(key);
  data.GetProperty<T>(key, value.value_or(defaultValue), data.DefaultCloudContainerKey());
}

/// Null until the container has loaded.
template <class T>
Property<T> PropertyOf(std::string_view key, const T& defaultValue) {
  IDataService* data = ServiceWithProgress();
  if (data == nullptr) {
    return nullptr;
  }
  const std::string name(key);
  ReplaceIfOfAnotherType(*data, name, defaultValue);
  return data->GetProperty<T>(name, defaultValue, data->DefaultCloudContainerKey());
}

// A leftover of the device reads only in its type's stored form; anything else reads as null. An
// integer beyond what an int holds reads as the nearest it holds, which its key's range then
// judges.
std::optional<int> ReadFromDevice(const StoredValue& stored, int /*type*/) {
  const auto* integer = std::get_if<std::int64_t>(&stored);
  return integer != nullptr ? std::optional(SaturateToInt(*integer)) : std::nullopt;
}

// A double beyond the largest float would read as an infinity.
std::optional<float> ReadFromDevice(const StoredValue& stored, float /*type*/) {
  if (const auto* real = std::get_if<double>(&stored);
      real != nullptr && std::isfinite(static_cast<float>(*real))) {
    return static_cast<float>(*real);
  }
  const auto* integer = std::get_if<std::int64_t>(&stored);
  return integer != nullptr ? std::optional(static_cast<float>(*integer)) : std::nullopt;
}

std::optional<NullableString> ReadFromDevice(const StoredValue& stored,
                                             const NullableString& /*type*/) {
  if (const auto* integer = std::get_if<std::int64_t>(&stored)) {
    return std::to_string(*integer);
  }
  const auto* text = std::get_if<std::string>(&stored);
  return text != nullptr ? std::optional<NullableString>(*text) : std::nullopt;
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

/// Device keys whose values the container holds now. They leave the device in the container's next
/// save, which is at the end of the frame: removed before it, any other commit of the device's
/// store would take them off the disk without their values.
std::set<std::string, std::less<>>& MovedLeftovers() {
  static std::set<std::string, std::less<>> keys;
  // A new start of the framework reads the container anew, and the keys that are still there.
  static const bool forgotAtEachStart = [] {
    Core::WillInitialize.Subscribe(Lifetime::Forever(), [] { keys.clear(); });
    return true;
  }();
  static_cast<void>(forgotAtEachStart);
  return keys;
}

bool IsMoved(std::string_view key) {
  return MovedLeftovers().contains(key);
}

/// Removes the moved keys as the container's save begins, so that both go in its transaction.
void RemoveMovedLeftoversWithSave(IDataService& data) {
  static LifetimeScope watch;
  watch.Reset();
  data.WillSaveContainer.Subscribe(
      watch, [cloud = data.DefaultCloudContainerKey()](const std::string& key) {
        if (key != cloud) {
          return;
        }
        for (const std::string& moved : std::exchange(MovedLeftovers(), {})) {
          Prefs().DeleteKey(moved);
        }
      });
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
  MovedLeftovers().emplace(key);
  RemoveMovedLeftoversWithSave(*data);
  // With the frame's other changes, since this may come in the middle of a decision.
  data->SaveAtEndOfFrame(data->DefaultCloudContainerKey());
  return true;
}

/// Leaves the container's value as it is. The leftover goes once the container could have taken it.
void DropUnreadableLeftover(std::string_view key) {
  LogWarning(
      "The device's value of '{}' cannot be read as the type of that key, or is out of its "
      "range, and is ignored.",
      key);
  IDataService* data = ServiceWithProgress();
  if (data != nullptr && data->IsContainerInitialized(data->DefaultCloudContainerKey())) {
    Prefs().DeleteKey(key);
  }
}

double NumberOf(int value) {
  return value;
}

double NumberOf(float value) {
  return value;
}

/// A text that is no number is left to the caller's own reading.
double NumberOf(const NullableString& text) {
  return text ? static_cast<double>(ParseNumber<std::int64_t>(*text).value_or(0)) : 0;
}

/// Whether this is the first time that `what` is told.
bool IsNews(std::string what) {
  static std::set<std::string, std::less<>> told;
  return told.emplace(std::move(what)).second;
}

/// The value if it lies in its key's range, and else the nearest value inside, told once for each
/// value and use: a stored value outside it "reads" so, and one set outside it "is saved" so, so
/// that nothing is stored that no read would take.
template <class T>
T InsideRange(const NumberKey& key, T value, T defaultValue, std::string_view use) {
  if (key.range.Contains(value)) {
    return value;
  }
  const T inside = key.range.Clamp(value, defaultValue);
  if (IsNews(fmt::format("{} {}={}", use, key.name, value))) {
    LogWarning("The value {} of '{}' is outside what it can be, and {} as {}", value, key.name, use,
               inside);
  }
  return inside;
}

/// A leftover of the device wins if it can be read as T, is a value that `isReadable` accepts, and
/// lies in `range`: one outside it was written by no build, and is as unreadable as one of another
/// type.
template <class T>
T Get(std::string_view key, const ValueRange& range, const T& defaultValue,
      const std::function<bool(const T&)>& isReadable = {}) {
  if (const StoredValue* stored = Prefs().Find(key); stored != nullptr && !IsMoved(key)) {
    const std::optional<T> value = ReadFromDevice(*stored, defaultValue);
    if (value && (!isReadable || isReadable(*value)) && range.Contains(NumberOf(*value))) {
      MoveIntoContainer(key, *value);
      return *value;
    }
    DropUnreadableLeftover(key);
  }
  const Property<T> property = PropertyOf(key, defaultValue);
  return property ? property->Value() : defaultValue;
}

bool IsDecimal(const NullableString& text) {
  return text && ParseNumber<std::int64_t>(*text);
}

template <class T>
void Set(std::string_view key, const T& value) {
  if ((Prefs().HasKey(key) && !IsMoved(key)) || ServiceWithProgress() == nullptr) {
    if (!MoveIntoContainer(key, value)) {
      WriteToDevice(key, value);
    }
  } else if (const Property<T> property = PropertyOf(key, value)) {
    property->SetValue(value);
  }
}

}  // namespace

std::string_view InternKeyName(std::string name) {
  static std::set<std::string, std::less<>> names;
  return *names.insert(std::move(name)).first;
}

int SaveDataManager::GetInt(const NumberKey& key, int defaultValue) {
  return InsideRange(key, Get(key.name, key.range, defaultValue), defaultValue, "reads");
}

int SaveDataManager::SetInt(const NumberKey& key, int value) {
  const int stored = InsideRange(key, value, 0, "is saved");
  Set(key.name, stored);
  return stored;
}

std::int64_t SaveDataManager::GetLong(const NumberKey& key, std::int64_t defaultValue) {
  const NullableString text = Get(key.name, key.range, NullableString(std::to_string(defaultValue)),
                                  std::function<bool(const NullableString&)>(IsDecimal));
  return InsideRange(key, ParseNumber<std::int64_t>(text.value_or("")).value_or(defaultValue),
                     defaultValue, "reads");
}

std::int64_t SaveDataManager::SetLong(const NumberKey& key, std::int64_t value) {
  const std::int64_t stored = InsideRange(key, value, std::int64_t{0}, "is saved");
  SetString(key.name, std::to_string(stored));
  return stored;
}

float SaveDataManager::GetFloat(const NumberKey& key, float defaultValue) {
  return InsideRange(key, Get(key.name, key.range, defaultValue), defaultValue, "reads");
}

float SaveDataManager::SetFloat(const NumberKey& key, float value) {
  const float stored = InsideRange(key, value, 0.0f, "is saved");
  Set(key.name, stored);
  return stored;
}

std::string SaveDataManager::GetString(std::string_view key, std::string_view defaultValue,
                                       TextCheck isReadable) {
  std::function<bool(const NullableString&)> readable;
  if (isReadable != nullptr) {
    readable = [isReadable](const NullableString& text) { return text && isReadable(*text); };
  }
  // Text has no range.
  std::string text = Get(key, Ranges::kAny, NullableString(defaultValue), readable)
                         .value_or(std::string(defaultValue));
  if (isReadable == nullptr || isReadable(text)) {
    return text;
  }
  if (IsNews(fmt::format("read {}={}", key, text))) {
    LogWarning("The saved text '{}' of '{}' is not one it can hold, and reads as '{}'", text, key,
               defaultValue);
  }
  return std::string(defaultValue);
}

void SaveDataManager::SetString(std::string_view key, std::string_view value) {
  Set(key, NullableString(value));
}

bool SaveDataManager::GetBool(const NumberKey& key, bool defaultValue) {
  // Any stored value other than 1 reads as false, so none needs to be brought into range.
  return Get(key.name, key.range, defaultValue ? 1 : 0) == 1;
}

void SaveDataManager::SetBool(const NumberKey& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

std::optional<SaveDataManager::StoredValue> SaveDataManager::Peek(std::string_view key) {
  if (const StoredValue* value = Prefs().Find(key); value != nullptr && !IsMoved(key)) {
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
    data->SaveAtEndOfFrame(data->DefaultCloudContainerKey(),
                           [](bool /*saved*/) { static_cast<void>(Prefs().Save()); });
  } else {
    static_cast<void>(Prefs().Save());
  }
}

void SaveDataManager::DeleteAll() {
  MovedLeftovers().clear();
  Prefs().DeleteAll();
  if (IDataService* data = RunningService()) {
    data->ClearAll();
  }
}

}  // namespace gb
