#pragma once

#include "base/ordered_map.h"
#include "framework/property/smart_property.h"

namespace gb::Vorlen {

/// A document: text properties and child trees by name, each kind in the order it was added.
/// Properties and children are shared, never copied. Lookups take a key or a path such as "a/b";
/// adding and removing take a plain key. Refusals go through `Exceptions::Throw`.
class PropertyTree {
 public:
  using Property = SmartProperty<std::string>;
  using PropertyMap = OrderedMap<std::string, std::shared_ptr<Property>>;
  using TreeMap = OrderedMap<std::string, std::shared_ptr<PropertyTree>>;

  static constexpr char kConfigTreeSeparatorChar = '/';

  Event<> ObjectChanged;

  virtual ~PropertyTree() = default;

  const PropertyMap& Properties() const { return properties_; }
  const TreeMap& PropertyTrees() const { return propertyTrees_; }

  /// Whether the node stands for an array, with the keys "0", "1" and so on.
  bool HasSequentialLayout() const { return hasSequentialLayout_; }
  void SetHasSequentialLayout(bool sequential) { hasSequentialLayout_ = sequential; }

  bool ContainsKey(std::string_view key) const;
  bool ContainsPropertyKey(std::string_view key) const;
  bool ContainsPropertyTreeKey(std::string_view key) const;

  /// Null if missing, with a warning if a path breaks off before its last step.
  std::shared_ptr<PropertyTree> GetPropertyTree(std::string_view key) const;
  /// Null if missing.
  std::shared_ptr<Property> GetProperty(std::string_view key) const;
  /// Adds the property, and the trees on its path, if missing.
  std::shared_ptr<Property> GetProperty(std::string_view key, std::string defaultValue);
  /// The text of a property, if there is one.
  NullableString GetValue(std::string_view key) const;

  std::shared_ptr<Property> AddProperty(std::string_view key, std::string value);
  bool AddProperty(std::string_view key, std::shared_ptr<Property> property);
  std::shared_ptr<Property> AddOrUpdateProperty(std::string_view key, std::string value);
  bool AddPropertyTree(std::string_view key, std::shared_ptr<PropertyTree> propertyTree);
  bool RemoveProperty(std::string_view key);
  bool RemovePropertyTree(std::string_view key);

  /// Merges the patch in, taking over the entries this tree lacks and removing none. Each merged
  /// node raises its properties' events and then `ObjectChanged`, once.
  virtual void Update(const PropertyTree& patch);

  static void Describe(TypeBuilder<PropertyTree>& type);

 protected:
  virtual void OnObjectChanged();

 private:
  const PropertyTree* FindParent(std::string_view& path) const;
  void NotifyChanged();

  PropertyMap properties_;
  TreeMap propertyTrees_;
  bool hasSequentialLayout_ = false;
  bool disableEvents_ = false;
};

}  // namespace gb::Vorlen
