/*
 * Keeps string properties in a tree of named nodes, addressed by one name or by a path of names.
 * Lookups take the first step off the path and descend, while adding and removing act on the node
 * they are called on. Each node raises its own ObjectChanged. Update merges another tree into this
 * one and holds the node's events back until the merge is done.
 */
#include "framework/property/property_tree.h"

#include "framework/core/exceptions.h"
#include "framework/logging/log.h"

namespace gb::Vorlen {
namespace {

// Both views point into the caller's key and must not outlive it.
struct Path {
  std::string_view head;
  std::string_view rest;
};

std::optional<Path> SplitPath(std::string_view key) {
  const size_t separator = key.find(PropertyTree::kConfigTreeSeparatorChar);
  // No separator means a single step, which the lookups resolve in the node itself.
  if (separator == std::string_view::npos) {
    return std::nullopt;
  }
  return Path{key.substr(0, separator), key.substr(separator + 1)};
}

template <class Value>
Value Lookup(const OrderedMap<std::string, Value>& map, std::string_view key) {
  const Value* found = map.Find(key);
  // Value has to be a shared pointer here: a missing entry comes back as null.
  return found ? *found : nullptr;
}

}  // namespace

/// The node that holds the path's last step, to which `path` is shortened.
const PropertyTree* PropertyTree::FindParent(std::string_view& path) const {
  const PropertyTree* node = this;
  // For the steps a, b, c the loop runs twice and ends on the node b with path at c. A missing
  // step makes the node null and ends it early.
  for (auto step = SplitPath(path); node && step; step = SplitPath(path)) {
    // The raw pointer outlives the temporary shared one because the parent's map still owns the
    // child.
    node = Lookup(node->propertyTrees_, step->head).get();
    path = step->rest;
  }
  return node;
}

bool PropertyTree::ContainsKey(std::string_view key) const {
  return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key);
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
  const PropertyTree* parent = FindParent(key);
  return parent && parent->properties_.Contains(key);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
  const PropertyTree* parent = FindParent(key);
  return parent && parent->propertyTrees_.Contains(key);
}

std::shared_ptr<PropertyTree> PropertyTree::GetPropertyTree(std::string_view key) const {
  const auto path = SplitPath(key);
  // The whole key is tried first, as AddPropertyTree stores a key unsplit, separators included. A
  // missing single name returns null quietly; the warning is for a path whose first step is
  // missing.
  if (auto tree = Lookup(propertyTrees_, key); tree || !path) {
    return tree;
  }
  if (const auto child = Lookup(propertyTrees_, path->head)) {
    return child->GetPropertyTree(path->rest);
  }
  Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
  return nullptr;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::GetProperty(std::string_view key) const {
  const auto path = SplitPath(key);
  if (auto property = Lookup(properties_, key); property || !path) {
    return property;
  }
  const auto child = Lookup(propertyTrees_, path->head);
  return child ? child->GetProperty(path->rest) : nullptr;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::GetProperty(std::string_view key,
                                                                  std::string defaultValue) {
  // An existing property keeps its value and the default is ignored. Otherwise the missing nodes
  // are created: for the steps a, b the tree a is added here, and the property b inside it.
  if (auto property = Lookup(properties_, key)) {
    return property;
  }
  const auto path = SplitPath(key);
  if (!path) {
    return AddProperty(key, std::move(defaultValue));
  }
  auto child = Lookup(propertyTrees_, path->head);
  if (!child) {
    child = std::make_shared<PropertyTree>();
    AddPropertyTree(path->head, child);
  }
  return child->GetProperty(path->rest, std::move(defaultValue));
}

NullableString PropertyTree::GetValue(std::string_view key) const {
  const auto property = GetProperty(key);
  // An absent property gives nullopt, and so differs from one that holds an empty string.
  return property ? NullableString(property->Value()) : std::nullopt;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::AddProperty(std::string_view key,
                                                                  std::string value) {
  auto property = std::make_shared<Property>(std::move(value));
  return AddProperty(key, property) ? property : nullptr;
}

bool PropertyTree::AddProperty(std::string_view key, std::shared_ptr<Property> property) {
  // A name may belong to a property or to a tree, but not to both. On a clash nothing is stored
  // and no event is raised.
  if (ContainsPropertyTreeKey(key) || !properties_.Add(std::string(key), std::move(property))) {
    Exceptions::Throw(std::invalid_argument(
        fmt::format("A property with the same key '{0}' already exists in the property tree. "
                    "Consider using AddOrUpdateProperty method if you want different behaviour.",
                    key)));
    return false;
  }
  NotifyChanged();
  return true;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::AddOrUpdateProperty(std::string_view key,
                                                                          std::string value) {
  auto property = GetProperty(key);
  // The search follows a path, but a property that is not found is added to this node under the
  // whole key.
  if (!property) {
    return AddProperty(key, std::move(value));
  }
  property->SetValue(std::move(value));
  NotifyChanged();
  return property;
}

bool PropertyTree::AddPropertyTree(std::string_view key,
                                   std::shared_ptr<PropertyTree> propertyTree) {
  if (ContainsPropertyKey(key) || !propertyTrees_.Add(std::string(key), std::move(propertyTree))) {
    Exceptions::Throw(std::invalid_argument(fmt::format(
        "A property tree with the same key '{0}' already exists in the property tree.", key)));
    return false;
  }
  NotifyChanged();
  return true;
}

bool PropertyTree::RemoveProperty(std::string_view key) {
  // The key must be one of this node's own; paths are not followed.
  const bool removed = properties_.Remove(key);
  if (removed) {
    NotifyChanged();
  }
  return removed;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
  const bool removed = propertyTrees_.Remove(key);
  if (removed) {
    NotifyChanged();
  }
  return removed;
}

void PropertyTree::Update(const PropertyTree& patch) {
  // Silences this node only. Each child still raises its events at the end of its own Update,
  // before the properties here are patched.
  disableEvents_ = true;
  for (const auto& [key, patchChild] : patch.propertyTrees_) {
    if (const auto child = GetPropertyTree(key)) {
      child->Update(*patchChild);
    } else {
      // AddPropertyTree refuses a name that a property holds, so that property has to go first.
      // The subtree is then shared with the patch, not copied.
      RemoveProperty(key);
      AddPropertyTree(key, patchChild);
    }
  }

  // Old values are kept so that the property events can wait until this node is fully patched. If
  // 5 becomes 7, the property already holds 7 when its event is sent with 5.
  std::vector<std::pair<std::shared_ptr<Property>, std::string>> changes;
  for (const auto& [key, patchProperty] : patch.properties_) {
    if (ContainsPropertyTreeKey(key)) {
      // Only the text null may replace a whole subtree, and the property then holds that text. For
      // other values the subtree stays.
      if (patchProperty->Value() == "null") {
        RemovePropertyTree(key);
        AddProperty(key, patchProperty);
      } else {
        Log::Warning(
            "The change from PropertyTree to Property is not supported for values other than "
            "'null'!");
      }
    } else if (const auto property = GetProperty(key)) {
      // Copied now, since Update overwrites it.
      std::string previous = property->Value();
      if (property->Update(patchProperty->Value())) {
        changes.emplace_back(property, std::move(previous));
      }
    } else {
      AddProperty(key, patchProperty);
    }
  }
  // Cleared before the events go out, so that changes made by listeners are announced as usual.
  disableEvents_ = false;

  for (const auto& [property, previous] : changes) {
    property->SendUpdateEvent(previous);
  }
  // Raised once for the whole merge, even if the patch changed nothing.
  OnObjectChanged();
}

void PropertyTree::Describe(TypeBuilder<PropertyTree>& type) {
  type.Name("Vorlen.PropertyTree");
  type.Field("properties", &PropertyTree::properties_);
  type.Field("propertyTrees", &PropertyTree::propertyTrees_);
}

void PropertyTree::OnObjectChanged() {
  ObjectChanged.Raise();
}

void PropertyTree::NotifyChanged() {
  if (!disableEvents_) {
    OnObjectChanged();
  }
}

}  // namespace gb::Vorlen
