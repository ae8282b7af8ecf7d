#pragma once

#include "framework/config/config_node.h"
#include "framework/property/property_tree.h"

namespace gb::Vorlen {

/// A node that carries, beside its fields, a free-form tree that is stored as one JSON text.
class SerializedConfigNode : public ConfigNode {
 public:
  std::string serializedGenericData;

  /// Parsed on first use. After changing it, call `MarkDirty`.
  PropertyTree& GenericData();
  /// Null if a step of the path is missing.
  PropertyTree* GetGenericData(std::string_view path);
  PropertyTree& GetOrCreateGenericData(std::string_view path);

  void MarkDirty() { isDirty_ = true; }
  /// Writes a changed tree back into `serializedGenericData`.
  void UpdateIfDirty();

  static void Describe(TypeBuilder<SerializedConfigNode>& type) {
    type.Field("serializedGenericData", &SerializedConfigNode::serializedGenericData);
  }

 private:
  std::shared_ptr<PropertyTree> genericData_;
  bool isDirty_ = false;
};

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
