#pragma once

#include <optional>
#include <string>

#include "engine/render/model.h"

namespace gb::baker {

constexpr int kFewestFragments = 40;
constexpr int kMostFragmentTriangles = 8000;

int CountTriangles(const std::vector<ModelFragment>& fragments);

/// Why the game could not use this as a shreddable object, if there is a reason.
std::optional<std::string> FindFault(const Model& object);

}  // namespace gb::baker
