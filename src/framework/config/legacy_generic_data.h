#pragma once

#include "framework/property/property_tree.h"

namespace gb::Vorlen {

struct GenericObjectNodeChild {
  /// Its position among the children, if empty.
  std::string name;
  std::string propertyGuid;
};

/// One record of the older, flat form of generic data.
struct GenericObjectNode {
  std::string propertyGuid;
  std::string path;
  /// JSON, or plain text.
  std::string value;
  std::string type;
  std::vector<GenericObjectNodeChild> children;
};

/// Rebuilds the tree of generic data from all the records and those of them at its top.
/// @throws std::invalid_argument if an identifier is repeated or missing, or records form a ring.
std::shared_ptr<PropertyTree> ConvertLegacyGenericDataToContainer(
    const std::vector<GenericObjectNode>& genericObjects,
    const std::vector<GenericObjectNode>& rootGenericObjects);

}  // namespace gb::Vorlen
