#pragma once

#include <string_view>

#include "engine/render/mesh.h"
#include "engine/render/model.h"

// The game cannot go on without its models, so these throw at a missing or damaged one.
namespace gb {

Model LoadModel(std::string_view name);
MeshPtr MeshOfPart(const Model& model, std::string_view part);

}  // namespace gb
