/*
 * Turns names into decoded models and meshes, and throws on undecodable data or an unknown part
 * instead of returning something empty.
 */
#include "game/scene/model_loading.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/files.h"
#include "engine/render/model_file.h"

namespace gb {

// The name goes without folder or ending: "Machine" stands for models/Machine.model.
Model LoadModel(std::string_view name) {
  const std::string path = AssetPath(fmt::format("models/{}.model", name));
  std::optional<Model> model = DecodeModel(*ReadFile(path));
  if (!model) {
    throw std::runtime_error(fmt::format("{} is damaged", path));
  }
  return std::move(*model);
}

MeshPtr MeshOfPart(const Model& model, std::string_view part) {
  const ModelMesh* mesh = model.FindPart(part);
  if (!mesh) {
    throw std::runtime_error(fmt::format("A model lacks its part {}", part));
  }
  return Mesh::FromModel(*mesh, std::string(part));
}

}  // namespace gb
