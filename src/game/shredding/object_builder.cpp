/*
 * Assembles an object in play from its asset: a root with a body, the object and its drag control,
 * the unbroken model with its box, and a hidden tree of fragments. BuildShreddedObject collects
 * these in Parts, where BuildGroups must add the groups before BuildFragments looks them up, and
 * hands them over through Init. The root stays inactive until this is done, and then the model
 * pops in.
 */
#include "game/shredding/object_builder.h"

#include "engine/scene/node.h"
#include "engine/tween/motion.h"
#include "game/catalogue/object_types.h"
#include "game/catalogue/shredded_object_variant.h"
#include "game/scene/particle_effects.h"
#include "game/settings/quality_controller.h"
#include "game/shredding/draggable_controller.h"
#include "game/shredding/object_asset.h"
#include "game/shredding/shredded_object.h"
#include "game/shredding/shredded_object_fragment.h"
#include "game/shredding/shredded_object_group.h"
#include "game/shredding/shredding_physics.h"

namespace gb {
namespace {

/// The hits that a large object takes before it splits, and each piece before it crumbles.
constexpr float kWholeGroupHealth = 12;
constexpr float kPieceGroupHealth = 2;
constexpr float kPopInSeconds = 0.3f;

/// The top of a brittle object sheds pieces while its bottom is being chewed.
bool ShedsEarly(const ObjectAsset& asset, const FragmentAsset& fragment) {
  const bool brittle = asset.material == "glass" || asset.material == "ceramic";
  // For a height of 2, chunks centred above 0.5 qualify. Objects that split into groups are left
  // out.
  return brittle && asset.groupCount == 0 && fragment.center.y > asset.size.y / 4;
}

const std::vector<FragmentAsset>& FragmentsForQuality(const ObjectAsset& asset) {
  const bool low =
      QualityController::Instance().CurrentPhysicsQualityData().shreddableObjectQuality ==
      ShreddableObjectQualityVariant::Low;
  // An asset without coarse chunks falls back to the full set, even on the low setting.
  return low && !asset.coarseFragments.empty() ? asset.coarseFragments : asset.fragments;
}

/// The first group is the whole object; the others are its pieces.
void BuildGroups(ShreddedObject& object, int pieces, ShreddedObject::Parts& parts) {
  // Without pieces the list stays empty, and the fragments hang straight from the container.
  if (pieces == 0) {
    return;
  }
  auto& whole = parts.fragmentsContainer->Add<ShreddedObjectGroup>(object, kWholeGroupHealth);
  parts.groups.push_back(whole);
  for (int piece = 0; piece < pieces; ++piece) {
    Node& node = parts.fragmentsContainer->AddChild("Group");
    parts.groups.push_back(node.Add<ShreddedObjectGroup>(object, kPieceGroupHealth));
    whole.AddChildGroup(*parts.groups.back());
  }
}

ShreddedObjectFragment& BuildFragment(ShreddedObject& object, const FragmentAsset& asset,
                                      const ShreddedObject::Parts& parts) {
  // Index 0 holds the whole, so piece 2 is found at index 3. A group number beyond the list throws
  // here.
  ShreddedObjectGroup* piece = parts.groups.empty() ? nullptr : parts.groups.at(1 + asset.group);
  Node& node = (piece ? piece->GetNode() : *parts.fragmentsContainer).AddChild("Fragment");
  node.SetLocalPosition(asset.center);
  auto& fragment = node.Add<ShreddedObjectFragment>(object, asset);
  if (piece) {
    piece->AddFragment(fragment);
    // The fragment is listed both in its piece and in the whole. The whole is set as its highest
    // group, so it is the first to take the hits on the fragment.
    parts.groups.front()->AddFragment(fragment);
    fragment.SetHighestObjectGroup(parts.groups.front());
  }
  return fragment;
}

void BuildFragments(ShreddedObject& object, const ObjectAsset& asset,
                    ShreddedObject::Parts& parts) {
  const std::vector<FragmentAsset>& fragments = FragmentsForQuality(asset);
  for (const FragmentAsset& fragment : fragments) {
    parts.fragments.push_back(BuildFragment(object, fragment, parts));
    if (ShedsEarly(asset, fragment)) {
      parts.fragmentsToReleaseOnLowHp.push_back(parts.fragments.back());
    }
  }
  // Neighbours are indexes into the same list, so they are linked in a second pass, when every
  // fragment exists. This needs the fragments to stay in the order of their assets.
  for (std::size_t index = 0; index < fragments.size(); ++index) {
    std::vector<Handle<ShreddedObjectFragment>> neighbours;
    for (const std::uint16_t neighbour : fragments[index].neighbours) {
      neighbours.push_back(parts.fragments[neighbour]);
    }
    parts.fragments[index]->SetAdjacentFragments(std::move(neighbours));
  }
}

void PopIn(Node& root, Node& model) {
  // Only the model grows, from a fifth of its size and slightly past full size before it settles.
  // The box on the root is full size from the start.
  model.SetLocalScale(0.2f);
  TweenTo(ScaleOf(model), Vec3(1), kPopInSeconds).SetEase(Ease::OutBack);
  root.Add<ParticleSystem>(ParticleEffects::SpawnGlow()).Play();
}

}  // namespace

ShreddedObject& BuildShreddedObject(Node& container, const ShreddedObjectVariant& variant,
                                    Vec3 position, int slot) {
  const std::shared_ptr<const ObjectAsset> asset = variant.Asset();
  const int id = variant.ShreddableObjectId();
  Node& root = container.AddInactiveChild(std::string(ObjectName(id)));
  root.SetPosition(position);
  // The body has to come first, because the constructor of ShreddedObject subscribes to its
  // contacts.
  auto& body = root.Add<RigidBody>(ObjectBodySettings());
  auto& object = root.Add<ShreddedObject>(id, slot, variant.Traits());
  root.Add<DraggableController>(object, body);

  Node& model = variant.CreateNotFragmentedModel(root);
  ShreddedObject::Parts parts{
      .notFragmentedModel = model,
      .fragmentsContainer = root.AddInactiveChild("fragmentsContainer"),
      .fullObjectCollider = root.Add<Collider>(BoxShape{asset->size, Vec3(0)}),
      .containerFragmentedObjects = container,
  };
  BuildGroups(object, asset->groupCount, parts);
  BuildFragments(object, *asset, parts);
  // Init comes after the neighbours are linked, since the health it adds up depends on how many
  // each fragment has.
  object.Init(std::move(parts), variant.GetCurrentVariantElement().hpValue);

  root.SetActive(true);
  PopIn(root, model);
  return object;
}

}  // namespace gb
