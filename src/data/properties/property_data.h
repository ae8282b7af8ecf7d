#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/property/smart_property.h"

namespace gb::Vorlen::Data {

/// A property with its key and its container. Only `property` and `version` are stored.
struct PropertyData {
  std::shared_ptr<ISmartProperty> property;
  /// How many format converters the value has been through.
  std::uint32_t version = 0;

  std::string key;
  /// The container it was asked for in, or moved to.
  std::string requestDataContainerKey;
  /// The container it was created in, or loaded from.
  std::string loadingDataContainerKey;

  /// The container it is saved in; empty for a temporary property.
  const std::string& CurrentDataContainerKey() const {
    return requestDataContainerKey.empty() ? loadingDataContainerKey : requestDataContainerKey;
  }

  static void Describe(TypeBuilder<PropertyData>& type) {
    type.Name("Vorlen.Data.PropertyData", "Data").FormerlyKnownAs("Vorlen.Data.PropertyData, Game");
    type.Field("property", &PropertyData::property).Field("version", &PropertyData::version);
  }
};

using PropertyRecord = std::shared_ptr<PropertyData>;
using PropertyRecords = std::vector<PropertyRecord>;
/// By property key.
using PropertyDataMap = OrderedMap<std::string, PropertyRecord>;

/// The records by their current container, in the order in which the containers first occur.
inline OrderedMap<std::string, PropertyRecords> GroupByContainer(const PropertyRecords& records) {
  OrderedMap<std::string, PropertyRecords> groups;
  for (const PropertyRecord& record : records) {
    groups[record->CurrentDataContainerKey()].push_back(record);
  }
  return groups;
}

}  // namespace gb::Vorlen::Data
