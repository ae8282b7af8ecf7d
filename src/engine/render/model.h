#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// One vertex of a baked mesh, laid out so that it can be uploaded as it is. Lengths are metres.
struct ModelVertex {
  glm::vec3 position{};
  glm::vec3 normal{};
  /// sRGB surface colour and alpha.
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};
  /// Strength and tightness of the highlight: 0 is chalk, 255 is glass.
  std::uint8_t gloss = 0;
  /// 255 mirrors the surroundings in the surface's own colour.
  std::uint8_t metal = 0;
  /// 255 shows the colour unlit.
  std::uint8_t glow = 0;
  /// Share of the light that reaches the vertex; multiplies the lit colour.
  std::uint8_t occlusion = 255;
};

/// Indexed triangles. For the corners a, b, c, `cross(b - a, c - a)` points out of the surface.
struct ModelMesh {
  std::vector<ModelVertex> vertices;
  std::vector<std::uint16_t> indices;
};

/// A piece of a model that is drawn, tinted or moved on its own.
struct ModelPart {
  std::string name;
  ModelMesh mesh;
};

/// One chunk of a broken object. Mesh and hull are relative to `center`.
struct ModelFragment {
  /// Where the chunk sits in the whole object.
  glm::vec3 center{};
  ModelMesh mesh;
  /// At most 12 points whose convex hull stands in for the chunk.
  std::vector<glm::vec3> hull;
  /// One to eight touching chunks, as indices into the same list. Always mutual.
  std::vector<std::uint16_t> neighbours;
  /// The cluster that the chunk breaks away with; below `Model::groupCount` unless that is 0.
  std::uint16_t group = 0;
};

/// The contents of a baked model file. A shreddable object is centred on its bounding box, faces
/// -z and has the single part "whole"; scenery has named parts and no fragments.
struct Model {
  std::vector<ModelPart> parts;
  /// Full extents of the bounding box.
  glm::vec3 size{};
  std::vector<ModelFragment> fragments;
  /// The same object in fewer, larger chunks.
  std::vector<ModelFragment> coarseFragments;
  /// How many clusters the fragments form; 0 if each is on its own.
  std::uint16_t groupCount = 0;
  /// "ceramic", "glass", "wood", "metal", "plastic" or "soft".
  std::string sound;
  std::array<std::uint8_t, 4> particleColor{255, 255, 255, 255};
  /// Euler degrees that show the object's best side to a camera looking along +z.
  glm::vec3 previewRotation{};

  /// The mesh of the part of that name, or null.
  const ModelMesh* FindPart(std::string_view name) const {
    for (const ModelPart& part : parts) {
      if (part.name == name) {
        return &part.mesh;
      }
    }
    return nullptr;
  }
};

}  // namespace gb
