/*
 * Turns a model into the meshes, hulls and numbers that an object is built from, and keeps the
 * latest results in memory. Load looks among the kept ones first and calls Read only on a miss.
 */
#include "game/shredding/object_asset.h"

#include <fmt/core.h>

#include "base/ordered_map.h"
#include "game/scene/model_loading.h"

namespace gb {
namespace {

constexpr std::size_t kAssetsKept = 12;

std::vector<FragmentAsset> ToAssets(std::vector<ModelFragment> fragments, std::string_view name) {
  std::vector<FragmentAsset> assets;
  assets.reserve(fragments.size());
  for (ModelFragment& fragment : fragments) {
    assets.push_back({fragment.center,
                      Mesh::FromModel(fragment.mesh, fmt::format("{}_{}", name, assets.size())),
                      std::move(fragment.hull), std::move(fragment.neighbours), fragment.group});
  }
  return assets;
}

std::shared_ptr<const ObjectAsset> Read(std::string_view name) {
  Model model = LoadModel(name);
  // The channels are packed as 0xRRGGBB, so 255, 128, 0 becomes 0xFF8000. Alpha is dropped.
  const auto& [red, green, blue, alpha] = model.particleColor;
  return std::make_shared<ObjectAsset>(ObjectAsset{
      .whole = MeshOfPart(model, "whole"),
      .size = model.size,
      .fragments = ToAssets(std::move(model.fragments), name),
      .coarseFragments = ToAssets(std::move(model.coarseFragments), name),
      .groupCount = model.groupCount,
      .material = model.sound,
      .particleColor = Color::Hex(red << 16 | green << 8 | blue),
      .previewRotation = model.previewRotation,
  });
}

}  // namespace

std::shared_ptr<const ObjectAsset> ObjectAsset::Load(std::string_view name) {
  // The one asked for longest ago comes first.
  static OrderedMap<std::string, std::shared_ptr<const ObjectAsset>> recent;
  const auto* known = recent.Find(name);
  // Copied before the entry is removed, since `known` points into the map. Read runs before the
  // map changes, so a throw leaves it as it was.
  auto asset = known ? *known : Read(name);
  recent.Remove(name);
  recent.Add(std::string(name), asset);
  // With 12 kept, a 13th name pushes out the first. Whoever still holds that asset keeps it alive.
  if (recent.size() > kAssetsKept) {
    recent.Remove(recent.Keys().front());
  }
  return asset;
}

}  // namespace gb
