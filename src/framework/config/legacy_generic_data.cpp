#include "framework/config/legacy_generic_data.h"

#include "framework/config/serialized_config_node.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen {
namespace {

using RecordsByGuid = OrderedMap<std::string, const GenericObjectNode*>;

/// The older form kept a value's type beside it under this name.
constexpr std::string_view kLegacyTypeName = "type";

/// Moves every value into a tree of its own.
void WrapValues(PropertyTree& tree) {
  for (const auto& [key, child] : tree.PropertyTrees()) {
    WrapValues(*child);
  }
  for (const auto& [key, property] : PropertyTree::PropertyMap(tree.Properties())) {
    if (key != kLegacyTypeName) {
      const auto wrapper = std::make_shared<PropertyTree>();
      wrapper->AddProperty(Json::kEncodedValueKey, property);
      tree.RemoveProperty(key);
      tree.AddPropertyTree(key, wrapper);
    }
  }
}

PropertyTree& AddTypedTree(PropertyTree& parent, const std::string& name, const std::string& type) {
  PropertyTree& tree = GetOrCreateTree(parent, name);
  if (!type.empty()) {
    tree.AddOrUpdateProperty(Json::kEncodedTypeKey, type);
  }
  return tree;
}

void PlaceValue(const GenericObjectNode& record, const std::string& name, PropertyTree& parent) {
  try {
    const auto parsed = Json::GetPropertyTreeFromJson(record.value, Json::kOwnFiles);
    WrapValues(*parsed);
    parent.AddPropertyTree(name, parsed);
  } catch (const InvalidJsonFormatException&) {
    AddTypedTree(parent, name, record.type)
        .AddOrUpdateProperty(Json::kEncodedValueKey, record.value);
  }
}

void Place(const GenericObjectNode& record, const std::string& name, PropertyTree& parent,
           const RecordsByGuid& records, int depth) {
  if (name == kLegacyTypeName || (record.children.empty() && record.value.empty())) {
    return;
  }
  if (record.children.empty()) {
    PlaceValue(record, name, parent);
    return;
  }
  PropertyTree& tree = AddTypedTree(parent, name, record.type);
  for (size_t i = 0; i < record.children.size(); ++i) {
    const GenericObjectNodeChild& child = record.children[i];
    const auto* found = records.Find(child.propertyGuid);
    if (!found || depth == Json::kMaxDepth) {
      throw std::invalid_argument("The record '" + child.propertyGuid + "' cannot be placed.");
    }
    Place(**found, child.name.empty() ? std::to_string(i) : child.name, tree, records, depth + 1);
  }
}

}  // namespace

std::shared_ptr<PropertyTree> ConvertLegacyGenericDataToContainer(
    const std::vector<GenericObjectNode>& genericObjects,
    const std::vector<GenericObjectNode>& rootGenericObjects) {
  RecordsByGuid records;
  for (const GenericObjectNode& record : genericObjects) {
    if (!records.Add(record.propertyGuid, &record)) {
      throw std::invalid_argument("There are two records '" + record.propertyGuid + "'.");
    }
  }
  auto tree = std::make_shared<PropertyTree>();
  for (const GenericObjectNode& root : rootGenericObjects) {
    Place(root, root.path, *tree, records, 0);
  }
  return tree;
}

}  // namespace gb::Vorlen
