#pragma once

#include <stdexcept>

#include "base/event.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen {

/// An observable value whose type is known only at run time.
class ISmartProperty {
 public:
  /// Raised last on every change.
  Event<ISmartProperty&> SmartPropertyValueChanged;

  virtual ~ISmartProperty() = default;

  /// A property of that value type; null unless its `SmartProperty` is a registered type.
  static std::shared_ptr<ISmartProperty> Create(const Type& valueType);

  virtual const Type& GetType() const = 0;
  virtual const Type& ValueType() const = 0;

  /// A copy of the value, of type `ValueType`.
  virtual Any UntypedValue() const = 0;
  /// @throws std::invalid_argument for a value of another type, or null where none can be held.
  virtual void SetUntypedValue(const Any& value) = 0;

  /// The value for a message: "null", "True", an enumerator's name.
  std::string ToString() const;

  static void Describe(TypeBuilder<ISmartProperty>& type) { type.Name("Vorlen.ISmartProperty"); }

 protected:
  [[noreturn]] void RefuseValue(const Any& value) const;
};

/// An observable value. Stored text is held as `SmartProperty<NullableString>`.
template <class T>
class SmartProperty : public ISmartProperty {
 public:
  Event<const T&> ValueChanged;
  /// With the new value, then the previous one.
  Event<const T&, const T&> ValueChangedFrom;

  SmartProperty() = default;
  explicit SmartProperty(T value) : storedValue_(std::move(value)) {}

  const T& Value() const { return storedValue_; }

  /// Stores a different value and raises the three events; an equal one does nothing.
  void SetValue(T value) {
    if (!Holds(value)) {
      SendUpdateEvent(std::exchange(storedValue_, std::move(value)));
    }
  }

  /// Stores the value without raising anything, and tells whether it differed.
  bool Update(T value) {
    if (Holds(value)) {
      return false;
    }
    storedValue_ = std::move(value);
    return true;
  }

  /// Raises the events as after a change from `oldValue`.
  void SendUpdateEvent(const T& oldValue) {
    ValueChange();
    ValueChanged.Raise(storedValue_);
    ValueChangedFrom.Raise(storedValue_, oldValue);
    SmartPropertyValueChanged.Raise(*this);
  }

  const Type& GetType() const override { return TypeOf<SmartProperty>(); }
  const Type& ValueType() const override { return TypeOf<T>(); }
  Any UntypedValue() const override { return Box(storedValue_); }

  void SetUntypedValue(const Any& value) override {
    if (const T* typed = Cast<T>(value.Ref())) {
      SetValue(*typed);
    } else if (!value && ValueType().kind == TypeKind::Holder) {
      SetValue(T());
    } else {
      RefuseValue(value);
    }
  }

  static void Describe(TypeBuilder<SmartProperty>& type) {
    type.Name(GenericTypeName("Vorlen.SmartProperty", {&TypeOf<T>()}));
    type.template Bases<ISmartProperty>();
    type.Field("storedValue", &SmartProperty::storedValue_);
  }

 protected:
  /// Runs on every change, before the events.
  virtual void ValueChange() {}

 private:
  bool Holds(const T& value) const {
    if constexpr (std::is_floating_point_v<T>) {
      if (value != value) {
        return storedValue_ != storedValue_;
      }
    }
    return storedValue_ == value;
  }

  T storedValue_{};
};

// The usual ones are compiled once, and registered by the framework.
extern template class SmartProperty<bool>;
extern template class SmartProperty<int32_t>;
extern template class SmartProperty<int64_t>;
extern template class SmartProperty<float>;
extern template class SmartProperty<NullableString>;
extern template class SmartProperty<std::string>;

}  // namespace gb::Vorlen
