#pragma once

#include "data/data_service_interface.h"
#include "framework/core/core.h"

namespace gb::Vorlen::Data {

template <class T>
struct SetPropertyParam {
  std::string propertyKey;
  T propertyValue{};
};

using SetStringPropertyParam = SetPropertyParam<NullableString>;
using SetBoolPropertyParam = SetPropertyParam<bool>;

/// Commands that a scene's events can be bound to. They set properties of the default container.
class DataCommands {
 public:
  static void SetStringProperty(const SetStringPropertyParam& param) { Set(param); }
  static void SetBoolProperty(const SetBoolPropertyParam& param) { Set(param); }

 private:
  template <class T>
  static void Set(const SetPropertyParam<T>& param) {
    IDataService* data = Core::Data();
    if (const Property<T> property = data ? data->GetProperty<T>(param.propertyKey) : nullptr) {
      property->SetValue(param.propertyValue);
    }
  }
};

}  // namespace gb::Vorlen::Data
