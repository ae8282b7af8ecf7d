#pragma once

#include "framework/config/config_node.h"
#include "framework/property/property_tree.h"

namespace gb::Vorlen {

/// The tree at the path, with the missing ones on the way added.
/// @throws std::invalid_argument if the path leads through a value.
PropertyTree& GetOrCreateTree(PropertyTree& root, std::string_view path);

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

}  // namespace gb::Vorlen
