#include "game/shredding/object_asset.h"

#include <fmt/core.h>

#include "game/scene/model_loading.h"

namespace gb {
namespace {

std::vector<FragmentAsset> ToAssets(std::vector<ModelFragment> fragments, std::string_view name) {
  std::vector<FragmentAsset> assets;
  for (ModelFragment& fragment : fragments) {
    assets.push_back({fragment.center,
                      Mesh::FromModel(fragment.mesh, fmt::format("{}_{}", name, assets.size())),
                      std::move(fragment.hull), std::move(fragment.neighbours), fragment.group});
  }
  return assets;
}

}  // namespace

std::shared_ptr<const ObjectAsset> ObjectAsset::Load(std::string_view name) {
  Model model = LoadModel(name);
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

}  // namespace gb
