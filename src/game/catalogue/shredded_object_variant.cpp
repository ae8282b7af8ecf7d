/*
 * Turns an object's id into its asset and derives from that the colour, the clip names, the
 * unbroken model and the preview's pose. The asset is asked for anew at each call and not kept
 * here.
 */
#include "game/catalogue/shredded_object_variant.h"

#include <fmt/core.h>

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/catalogue/object_types.h"
#include "game/shredding/object_asset.h"

namespace gb {
namespace {

constexpr int kCrunchesPerMaterial = 3;

}  // namespace

ShreddedObjectVariant::ShreddedObjectVariant(int shreddableObjectId, ShreddingTraits traits)
    : shreddableObjectId_(shreddableObjectId), traits_(traits) {}

std::shared_ptr<const ObjectAsset> ShreddedObjectVariant::Asset() const {
  return ObjectAsset::Load(ObjectName(shreddableObjectId_));
}

Color ShreddedObjectVariant::ColorFragmentedParticle() const {
  return Asset()->particleColor;
}

std::string ShreddedObjectVariant::RandomCrushClip() const {
  // The range starts at 0 but the clips are numbered from 1, hence the added 1.
  return fmt::format("crunch_{}_{}", Asset()->material, Random::Range(0, kCrunchesPerMaterial) + 1);
}

std::string ShreddedObjectVariant::GrindingAudioClip() const {
  return "grind_" + Asset()->material;
}

Node& ShreddedObjectVariant::CreateNotFragmentedModel(Node& parent) const {
  Node& model = parent.AddChild("notFragmentedModel");
  model.Add<MeshRenderer>(Asset()->whole);
  return model;
}

Vec3 ShreddedObjectVariant::ModelUiViewRotation() const {
  return Asset()->previewRotation;
}

Vec3 ShreddedObjectVariant::ModelUiViewScale() const {
  float radius = 0;
  const MeshPtr whole = Asset()->whole;
  for (const Vertex& vertex : whole->Vertices()) {
    // Measured from the model's origin, about which it turns, so the result holds for any
    // rotation. A radius of 2 gives a scale of 0.25, and the width of 4 shrinks to 1.
    radius = std::max(radius, glm::length(vertex.position));
  }
  return Vec3(0.5f / radius);
}

}  // namespace gb
