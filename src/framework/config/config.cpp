/*
 * Hands out typed nodes built from subtrees of the configuration and keeps them in step with
 * patches. A request finds the subtree and returns the node already built from it if somebody
 * still holds that, or else builds one; without a subtree the type's defaults serve. Both caches
 * keep weak references, so the callers own the nodes. Update changes the tree first and then the
 * live nodes.
 */
#include "framework/config/config.h"

#include "framework/config/live_patch.h"
#include "framework/logging/log.h"
#include "framework/serialization/json_deserializer.h"

namespace gb::Vorlen {

Any Config::GetDeserializedPropertyTree(const Type& type, std::string_view propertyTreeKey) {
  const auto tree = GetPropertyTree(propertyTreeKey);
  return tree ? DeserializePropertyTree(tree, type, propertyTreeKey)
              : CreateDefaultConfigInstance(type, propertyTreeKey);
}

Any Config::DeserializePropertyTree(const std::shared_ptr<PropertyTree>& propertyTree,
                                    const Type& type, std::string_view key) {
  if (const Any cached = deserializedObjects_[propertyTree].Lock()) {
    if (cached.type->InheritsOrImplements(type)) {
      return cached;
    }
    Log::ErrorFormat(
        "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). "
        "This error might be caused because an incorrect type or property tree key was selected "
        "for getting a deserialized property tree from Config.",
        type.fullName, cached.type->fullName);
  }
  Any node = CreateNode(type, *propertyTree, key);
  // Replaces the entry even when a live node of an incompatible type was there. That older node
  // stays with its holders, but Update no longer finds it.
  deserializedObjects_[propertyTree] = {node.type, node.data};
  return node;
}

Any Config::CreateNode(const Type& type, const PropertyTree& propertyTree, std::string_view key) {
  try {
    return JsonDeserializer::Create(type, propertyTree);
  } catch (const std::exception& error) {
    // A patch from outside can make a node unreadable; the service that asks still needs one.
    Log::ErrorFormat(
        "Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
        type.fullName, error.what(), "Check the configuration and its remote patches");
    return type.Create();
  }
}

void Config::Update(const PropertyTree& patch) {
  PropertyTree::Update(patch);
  for (const auto& [key, patchChild] : patch.PropertyTrees()) {
    const auto* subtree = PropertyTrees().Find(key);
    // The live node gets just the patch's part for its key, and it is changed in place, so holders
    // keep their pointers. Nodes made from defaults are kept in the other map and are not reached
    // here.
    if (const Any node = subtree ? deserializedObjects_[*subtree].Lock() : Any()) {
      UpdateContents(node.Ref(), *patchChild);
    }
  }
}

Any Config::CreateDefaultConfigInstance(const Type& type, std::string_view key) {
  WeakNode& entry = defaultObjects_[std::string(key)];
  // A live default node of an unrelated type is passed over, and the new one takes its place under
  // the key.
  if (const Any cached = entry.Lock(); cached && cached.type->InheritsOrImplements(type)) {
    return cached;
  }
  Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
  Any node = type.Create();
  entry = {node.type, node.data};
  return node;
}

}  // namespace gb::Vorlen
