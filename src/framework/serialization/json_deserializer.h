#pragma once

#include "framework/types/type.h"

namespace gb::Vorlen {

class PropertyTree;

/// Builds described values from property trees. `Json` has the typed forms.
class JsonDeserializer {
 public:
  /// Fills a value that still has its defaults.
  static void Read(ValueRef target, const PropertyTree& tree);

  /// A new value of the type, or of the derived type that the tree names.
  /// @throws std::runtime_error if neither can be made.
  static Any Create(const Type& type, const PropertyTree& tree);

  /// The field of that name, or else of that alias; null if there is none.
  static const BoundField* GetFieldForKey(const std::vector<BoundField>& fields,
                                          std::string_view key);
};

}  // namespace gb::Vorlen
