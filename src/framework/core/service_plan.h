#pragma once

#include <optional>
#include <vector>

#include "framework/types/type.h"

namespace gb::Vorlen {

class PropertyTree;

/// One service that is to be started.
struct PlannedService {
  /// The class to create.
  const Type* serviceType = nullptr;
  /// The interface or class by which other services depend on it.
  const Type* identifyingType = nullptr;

  /// Whether a failure to start it fails the whole start.
  bool IsEssential() const;
};

/// Finds the registered services, picks the configured implementations, and orders them so that
/// each follows its dependencies. Gives nothing, with the reason logged, if a required service is
/// missing or doubled, or if the dependencies form a cycle.
std::optional<std::vector<PlannedService>> PlanServices(const PropertyTree& config);

}  // namespace gb::Vorlen
