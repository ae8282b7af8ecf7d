#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/render/mesh.h"

namespace gb {

/// One chunk of a broken object. Mesh and hull are relative to `center`.
struct FragmentAsset {
  Vec3 center{0};
  MeshPtr mesh;
  std::vector<Vec3> hull;
  std::vector<std::uint16_t> neighbours;
  int group = 0;
};

/// A baked object, ready to be built any number of times.
struct ObjectAsset {
  MeshPtr whole;
  Vec3 size{0};
  std::vector<FragmentAsset> fragments;
  /// The same object in fewer, larger chunks.
  std::vector<FragmentAsset> coarseFragments;
  int groupCount = 0;
  /// What it sounds like: "glass", "wood" and so on.
  std::string material;
  Color particleColor;
  Vec3 previewRotation{0};

  /// Throws if the model is missing or damaged. The few asked for last are kept in memory; all
  /// hundred would double the game's size.
  static std::shared_ptr<const ObjectAsset> Load(std::string_view name);
};

}  // namespace gb
