/*
 * Makes property holders for a value type known only at run time, and logs a key whose holder has
 * another type. The value is checked against the requested type before a holder is made, so a
 * mismatch creates none.
 */
#include "data/properties/typed_property.h"

#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::Data {

void LogPropertyTypeMismatch(const std::string& key, const ISmartProperty& holder) {
  Log::ErrorFormat("Property with Key '{0}' was already created with different type '{1}'.", key,
                   holder.GetType().fullName);
}

std::shared_ptr<ISmartProperty> CreateSmartProperty(const Type& valueType, const Any& value) {
  const std::string holderName = GenericTypeName("Vorlen.SmartProperty", {&valueType});
  // Types are compared by address, so a merely convertible type is refused too. An empty value
  // passes and leaves the new holder unassigned.
  if (value && value.type != &valueType) {
    Exceptions::Throw(std::invalid_argument(
        fmt::format("Cannot assign value '{0}' of type '{1}' to SmartProperty of type '{2}'",
                    Json::Serialize(value.Ref()), value.type->Stored().fullName, holderName)));
    return nullptr;
  }
  auto holder = ISmartProperty::Create(valueType);
  if (!holder) {
    Exceptions::Throw(std::invalid_argument(
        fmt::format("Failed to create SmartProperty of type '{0}'", holderName)));
  } else if (value) {
    holder->SetUntypedValue(value);
  }
  return holder;
}

}  // namespace gb::Vorlen::Data
