/*
 * Keeps the data point id, the last update timestamp and other small parameters as properties of
 * the framework's internal container. `Initialize` comes first, since the getters and setters rely
 * on that container being ready. Setters change properties, and `Save` then has the container
 * written at once.
 */
#include "cloud/providers/data_point_parameters.h"

#include <algorithm>
#include <array>

#include "data/data_service_interface.h"
#include "data/providers/dictionary_data_provider.h"
#include "engine/scene/routine.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::DataPoints {
namespace {

using Data::DictionaryDataProvider;

// Looked up each time, as clearing the internal container replaces its properties.
template <class T>
Data::Property<T> InternalProperty(const std::string& key) {
  return Core::Data()->GetProperty<T>(key, {}, Core::Data()->InternalContainerKey());
}

// A property that is not found reads as the default value, such as 0 or false, so callers cannot
// tell it from a stored default.
template <class T>
T Get(const std::string& key) {
  const Data::Property<T> property = InternalProperty<T>(key);
  return property ? property->Value() : T{};
}

// When the lookup yields no property, the value is not stored and the caller is not told.
template <class T>
void Set(const std::string& key, T value) {
  if (const Data::Property<T> property = InternalProperty<T>(key)) {
    property->SetValue(std::move(value));
  }
}

}  // namespace

Task<bool> ContainerDataPointParametersProvider::Initialize() {
  Data::IDataService& data = *Core::Data();
  const std::array requiredKeys{data.InternalContainerKey(), data.DefaultLocalContainerKey()};
  // Both keys are checked before giving up, so that the log names each container that is missing.
  bool configured = true;
  for (const std::string& key : requiredKeys) {
    if (!data.HasContainer(key)) {
      Log::ErrorFormat(
          "Cannot initialize Data Point Id Provider. Make sure 'Data Container' '{0}' is "
          "configured properly.",
          key);
      configured = false;
    }
  }
  if (!configured) {
    co_return false;
  }

  const auto isInitialized = [&data](const auto& key) { return data.IsContainerInitialized(key); };
  const auto isInitializing = [&data](const auto& key) {
    return data.IsContainerInitializing(key);
  };
  for (const std::string& key : requiredKeys) {
    // Something else may have started or finished the container already, so only an untouched one
    // is started here.
    if (!isInitialized(key) && !isInitializing(key)) {
      data.InitializeDataContainer(key);
    }
  }
  // A container that fails is no longer initializing, so it ends the wait as well. The final check
  // tells failure from success.
  while (std::ranges::any_of(requiredKeys, isInitializing)) {
    co_await NextFrame();
  }
  co_return std::ranges::all_of(requiredKeys, isInitialized);
}

// For the identifier "inventory" the name is "dataPointId_inventory", combined with the profile.
// Changing the prefix would cut devices off from the ids they have stored.
std::string ContainerDataPointParametersProvider::DataPointIdKey() const {
  return DictionaryDataProvider::CreateProfileString("dataPointId_" + dataIdentifier_,
                                                     profileIdentifier_);
}

std::string ContainerDataPointParametersProvider::LastUpdateTimestampKey() const {
  return DictionaryDataProvider::CreateProfileString(
      "lastDataPointUpdateTimestamp_" + dataIdentifier_, profileIdentifier_);
}

std::string ContainerDataPointParametersProvider::DataPointId() const {
  return GetStringParameter(DataPointIdKey());
}

void ContainerDataPointParametersProvider::SetDataPointId(const std::string& dataPointId) {
  SetStringParameter(DataPointIdKey(), dataPointId);
}

std::int64_t ContainerDataPointParametersProvider::LastUpdateTimestamp() const {
  return Get<std::int64_t>(LastUpdateTimestampKey());
}

void ContainerDataPointParametersProvider::SetLastUpdateTimestamp(std::int64_t timestamp) {
  Set(LastUpdateTimestampKey(), timestamp);
}

bool ContainerDataPointParametersProvider::ContainsParameter(const std::string& key) const {
  return Core::Data()->ContainsPropertyKey(key);
}

// A null string becomes "", so an id that was never set looks like an empty one, which the
// provider takes as a request for a new data point.
std::string ContainerDataPointParametersProvider::GetStringParameter(const std::string& key) const {
  return Get<NullableString>(key).value_or("");
}

bool ContainerDataPointParametersProvider::GetBoolParameter(const std::string& key) const {
  return Get<bool>(key);
}

void ContainerDataPointParametersProvider::SetStringParameter(const std::string& key,
                                                              const std::string& value) {
  // The type is spelled out to match the one `GetStringParameter` reads; deduction would pick
  // `std::string`.
  Set<NullableString>(key, value);
}

void ContainerDataPointParametersProvider::SetBoolParameter(const std::string& key, bool value) {
  Set(key, value);
}

// Saves the whole internal container, so other changes waiting in it are written too.
void ContainerDataPointParametersProvider::Save(ResultCallback callback) {
  Core::Data()->SaveImmediately(Core::Data()->InternalContainerKey(), std::move(callback));
}

}  // namespace gb::Vorlen::DataPoints
