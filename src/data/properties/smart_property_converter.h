#pragma once

#include <memory>

#include "framework/property/smart_property.h"

namespace gb::Vorlen::Data {

/// Takes a stored property one format version further. A `PropertyDefinition` names it by type.
class ISmartPropertyConverter {
 public:
  virtual ~ISmartPropertyConverter() = default;
  virtual std::shared_ptr<ISmartProperty> ConvertSmartProperty(
      std::shared_ptr<ISmartProperty> property) = 0;
};

}  // namespace gb::Vorlen::Data
