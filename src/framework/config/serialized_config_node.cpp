#include "framework/config/serialized_config_node.h"

#include "base/text.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen {

PropertyTree& GetOrCreateTree(PropertyTree& root, std::string_view path) {
  PropertyTree* tree = &root;
  for (const std::string& key : Split(path, PropertyTree::kConfigTreeSeparatorChar)) {
    if (!tree->ContainsPropertyTreeKey(key) &&
        !tree->AddPropertyTree(key, std::make_shared<PropertyTree>())) {
      throw std::invalid_argument("The path '" + std::string(path) + "' leads through a value.");
    }
    tree = tree->GetPropertyTree(key).get();
  }
  return *tree;
}

PropertyTree& SerializedConfigNode::GenericData() {
  if (!genericData_) {
    genericData_ = Json::GetPropertyTreeFromJson(serializedGenericData, Json::kOwnFiles);
  }
  return *genericData_;
}

PropertyTree* SerializedConfigNode::GetGenericData(std::string_view path) {
  return GenericData().ContainsPropertyTreeKey(path) ? GenericData().GetPropertyTree(path).get()
                                                     : nullptr;
}

PropertyTree& SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
  return GetOrCreateTree(GenericData(), path);
}

void SerializedConfigNode::UpdateIfDirty() {
  if (std::exchange(isDirty_, false) && genericData_) {
    serializedGenericData = Json::GetJsonFromPropertyTree(*genericData_);
  }
}

}  // namespace gb::Vorlen
