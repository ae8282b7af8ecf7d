/*
 * Compiles the usual property types once and implements the untyped side they share: creation from
 * a run-time value type, text for messages, and the refusal of a value that does not fit.
 */
#include "framework/property/smart_property.h"

#include <fmt/core.h>

#include "framework/serialization/scalar_text.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen {

template class SmartProperty<bool>;
template class SmartProperty<int32_t>;
template class SmartProperty<int64_t>;
template class SmartProperty<float>;
template class SmartProperty<NullableString>;
template class SmartProperty<std::string>;

// The name is composed just as `SmartProperty::Describe` composes it, so both must change
// together.
std::shared_ptr<ISmartProperty> ISmartProperty::Create(const Type& valueType) {
  return ReflectionUtility::CreateInstance<ISmartProperty>(
      ReflectionUtility::GetType(GenericTypeName("Vorlen.SmartProperty", {&valueType})));
}

std::string ISmartProperty::ToString() const {
  // The copy needs a name of its own: `value` points into it until the return.
  const Any copy = UntypedValue();
  const ValueRef value = Unwrap(copy.Ref());
  if (!value) {
    return "null";
  }
  if (const bool* flag = Cast<bool>(value)) {
    return *flag ? "True" : "False";
  }
  return value.type->IsScalar() ? ScalarText(value) : value.type->fullName;
}

void ISmartProperty::RefuseValue(const Any& value) const {
  throw std::invalid_argument(fmt::format("Cannot cast a value of type '{}' to '{}'.",
                                          value ? value.type->Stored().fullName : "null",
                                          ValueType().Stored().fullName));
}

}  // namespace gb::Vorlen
