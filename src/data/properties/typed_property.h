#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/property/smart_property.h"

namespace gb::Vorlen::Data {

/// The holder of a property. Callers may keep it and subscribe to it.
template <class T>
using Property = std::shared_ptr<SmartProperty<T>>;

/// Makes the holder of a property that does not exist yet; null if it cannot.
using PropertyFactory = std::function<std::shared_ptr<ISmartProperty>()>;

void LogPropertyTypeMismatch(const std::string& key, const ISmartProperty& holder);

/// Null, and logged, when the property with that key holds another type.
template <class T>
Property<T> AsTypedProperty(const std::string& key, const std::shared_ptr<ISmartProperty>& holder) {
  Property<T> typed = std::dynamic_pointer_cast<SmartProperty<T>>(holder);
  if (holder && !typed) {
    LogPropertyTypeMismatch(key, *holder);
  }
  return typed;
}

/// A holder for a type known only at run time. `value` is empty or of exactly that type; a failure
/// goes through `Exceptions::Throw` and gives null.
std::shared_ptr<ISmartProperty> CreateSmartProperty(const Type& valueType, const Any& value);

}  // namespace gb::Vorlen::Data
