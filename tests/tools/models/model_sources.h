#pragma once

#include <glm/glm.hpp>

#include <map>
#include <string>

#include "models/bake/bake_model.h"

namespace gb::test {

/// Parses `text` as the file "toy.shape", beside the files that it may include.
inline baker::Source SourceOf(const std::string& text,
                              std::map<std::string, std::string> files = {}) {
  files["toy.shape"] = text;
  return baker::ParseSource("toy.shape", [&](const std::string& path) {
    return files.contains(path) ? std::optional(files[path]) : std::nullopt;
  });
}

/// Bakes statements as an object of 20 cm.
inline Model BakeObject(const std::string& statements) {
  return baker::BakeModel(SourceOf("object size 20 sound wood\n" + statements));
}

/// In cubic centimetres; negative if the mesh is inside out, and anything if it has holes.
inline double VolumeOf(const ModelMesh& mesh) {
  const auto corner = [&](std::size_t i) {
    return glm::dvec3(mesh.vertices[mesh.indices[i]].position) * 100.0 + 3.0;
  };
  double volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

}  // namespace gb::test
