#pragma once

#include "data/async_steps.h"
#include "data/properties/typed_property.h"

namespace gb::Vorlen::Data {

/// Stored data that may be looked at: one side of a conflict, or somebody else's data.
class IReadonlyDataContainer {
 public:
  virtual ~IReadonlyDataContainer() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(ResultCallback callback) = 0;

  /// A key that is missing or holds another type is logged and gives the default.
  template <class T>
  T GetPropertyValue(const std::string& key, T defaultValue = {}) {
    const Property<T> property = AsTypedProperty<T>(key, ReadProperty(key));
    return property ? property->Value() : defaultValue;
  }

 protected:
  virtual std::shared_ptr<ISmartProperty> ReadProperty(const std::string& key) = 0;
};

}  // namespace gb::Vorlen::Data
