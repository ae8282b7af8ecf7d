#pragma once

#include <memory>
#include <string>

#include "base/color.h"
#include "base/math.h"
#include "game/shredding/shredding_traits.h"

namespace gb {

class Node;
struct ObjectAsset;

/// The catalogue's numbers for one object. The defaults hold for an object without a row.
struct ShreddableElement {
  int goldValue = 100;
  /// The health of a fragment for each of its neighbours.
  float hpValue = 4;
  int unlockPrice = -1;
  bool isFromSlotsShop = false;
};

/// One object of the catalogue, in all its qualities. Its model is read when it is first needed.
class ShreddedObjectVariant {
 public:
  ShreddedObjectVariant(int shreddableObjectId, ShreddingTraits traits);

  int ShreddableObjectId() const { return shreddableObjectId_; }
  ShreddableElement& GetCurrentVariantElement() { return element_; }
  const ShreddableElement& GetCurrentVariantElement() const { return element_; }

  const ShreddingTraits& Traits() const { return traits_; }
  std::shared_ptr<const ObjectAsset> Asset() const;
  Color ColorFragmentedParticle() const;
  std::string RandomCrushClip() const;
  std::string GrindingAudioClip() const;

  /// Adds a child to `parent` that shows the unbroken model, centred, without a collider.
  Node& CreateNotFragmentedModel(Node& parent) const;
  /// Euler degrees that show the model's best side to a camera looking along +z.
  Vec3 ModelUiViewRotation() const;
  /// The scale at which the model, however it is turned, fits a circle one unit across.
  Vec3 ModelUiViewScale() const;

 private:
  int shreddableObjectId_;
  ShreddingTraits traits_;
  ShreddableElement element_;
};

}  // namespace gb
