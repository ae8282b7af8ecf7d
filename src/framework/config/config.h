#pragma once

#include <concepts>
#include <map>

#include "framework/config/config_node.h"
#include "framework/property/property_tree.h"

namespace gb::Vorlen {

/// The configuration: a tree whose subtrees are handed out as typed nodes. Everyone who asks gets
/// the same node for as long as anybody holds it, and patches reach the nodes that are held.
class Config final : public PropertyTree {
 public:
  Config() = default;
  /// Shares the tree's entries.
  explicit Config(const PropertyTree& tree) : PropertyTree(tree) {}

  /// The node under the key or path; with its defaults if there is no such subtree. Never null.
  template <class T>
  std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view propertyTreeKey) {
    return Unbox<T>(GetDeserializedPropertyTree(TypeOf<T>(), propertyTreeKey));
  }
  Any GetDeserializedPropertyTree(const Type& type, std::string_view propertyTreeKey);

  template <class T>
  std::shared_ptr<T> GetConfigNode(std::string_view configNodeKey) {
    return GetDeserializedPropertyTree<T>(configNodeKey);
  }
  template <std::derived_from<JsonConfigNode> T>
  std::shared_ptr<T> GetConfigNode() {
    return GetConfigNode<T>(JsonConfigNode::GetConfigKey<T>());
  }

  /// `key` only names the subtree in a message.
  Any DeserializePropertyTree(const std::shared_ptr<PropertyTree>& propertyTree, const Type& type,
                              std::string_view key = "");

  /// Merges the patch, then applies it to the live nodes of the root's subtrees.
  void Update(const PropertyTree& patch) override;

  /// Later requests build new nodes, and patches no longer reach the old ones.
  void ClearWeakReferences() { deserializedObjects_.clear(); }

 private:
  struct WeakNode {
    const Type* type = nullptr;
    std::weak_ptr<void> data;

    Any Lock() const { return {type, data.lock()}; }
  };

  Any CreateDefaultConfigInstance(const Type& type, std::string_view key);
  /// From the subtree, or with its defaults, and an error, if the subtree cannot be read.
  Any CreateNode(const Type& type, const PropertyTree& propertyTree, std::string_view key);

  std::map<std::shared_ptr<PropertyTree>, WeakNode> deserializedObjects_;
  std::map<std::string, WeakNode> defaultObjects_;
};

}  // namespace gb::Vorlen
