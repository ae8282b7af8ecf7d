#include "game/machine/machine_builder.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/machine/fragment_traps.h"
#include "game/machine/machine_effects.h"
#include "game/machine/machine_layout.h"
#include "game/machine/shredder_controller.h"
#include "game/machine/shredder_moving_knife.h"
#include "game/machine/shredder_rotators.h"
#include "game/project_constants.h"
#include "game/scene/model_loading.h"
#include "game/scene/particle_effects.h"

namespace gb {
namespace {

using namespace MachineLayout;

constexpr int kKnivesPerRoll = 8;
constexpr float kFirstKnifeZ = -0.225f;
constexpr float kKnifePitch = 0.06f;
/// Each disc is turned a little against the last, so that the teeth bite one after the other.
constexpr float kKnifeStagger = 15;
constexpr float kGearDistance = 0.385f;
/// Half a tooth, so that the two rolls' gears mesh.
constexpr float kGearMeshDegrees = 12.86f;

// The front and back walls slope in from the rim to here, and then drop.
constexpr float kThroatHeight = 0.18f;
constexpr float kThroatHalfDepth = 0.235f;
constexpr float kOuterHalfWidth = 0.33f;
constexpr float kOuterHalfDepth = 0.40f;
constexpr float kWallFriction = 0.05f;
/// Just above the nip, where the teeth of the two rolls close.
constexpr float kSieveHeight = 0.15f;

constexpr Vec3 kFirstStickerPosition{-0.16f, 0.262f, 0.253f};
constexpr float kStickerPitch = 0.16f;
constexpr float kStickerSize = 0.14f;
constexpr float kBackWallTilt = 15.5f;

Collider& AddSolid(Node& parent, std::string name, Shape shape) {
  return parent.AddChild(std::move(name)).Add<Collider>(std::move(shape));
}

BoxShape BoxBetween(Vec3 corner, Vec3 opposite) {
  return {glm::abs(opposite - corner), (corner + opposite) / 2.0f};
}

HullShape SlopingWall(float side) {
  HullShape wall;
  for (const float x : {-kOuterHalfWidth, kOuterHalfWidth}) {
    wall.points.insert(wall.points.end(), {{x, kRimHeight, side * kMouthHalfDepth},
                                           {x, kThroatHeight, side * kThroatHalfDepth},
                                           {x, kBottomHeight, side * kThroatHalfDepth},
                                           {x, kBottomHeight, side * kOuterHalfDepth},
                                           {x, kRimHeight, side * kOuterHalfDepth}});
  }
  return wall;
}

void BuildHopper(Node& frame) {
  for (const float side : {-1.0f, 1.0f}) {
    AddSolid(frame, "Wall", SlopingWall(side)).SetFriction(kWallFriction);
    AddSolid(frame, "Wall",
             BoxBetween({side * kMouthHalfWidth, kBottomHeight, -kOuterHalfDepth},
                        {side * kOuterHalfWidth, kRimHeight, kOuterHalfDepth}))
        .SetFriction(kWallFriction);
  }
  Collider& plate = AddSolid(frame, "Bottom",
                             BoxBetween({-kOuterHalfWidth, kGroundHeight, -kOuterHalfDepth},
                                        {kOuterHalfWidth, kBottomHeight, kOuterHalfDepth}));
  plate.GetNode().Add<ShredderBottom>(plate);

  Collider& zone = AddSolid(frame, "Toothpick", BoxBetween({-20, kGroundHeight, -20}, {20, 1, 20}));
  zone.GetNode().Add<ShredderToothpick>(zone);
}

/// The rolls cannot stall, so by themselves they would force an object through the nip in one
/// piece. This unseen edge between them holds back, and cuts, whatever has not broken free.
void BuildSieve(Node& frame) {
  Collider& sieve = AddSolid(frame, "Sieve",
                             BoxBetween({-kOuterHalfWidth, kBottomHeight, -kOuterHalfDepth},
                                        {kOuterHalfWidth, kSieveHeight, kOuterHalfDepth}));
  sieve.GetNode().SetLayer(ProjectConstants::layerSieve);
  sieve.GetNode().SetTag(ProjectConstants::tagShredderKnife);
  sieve.contacts.began.Subscribe(sieve, ShredderMovingKnife::Bite);
}

MeshRenderer& AddScenery(Node& node, MeshPtr mesh = nullptr) {
  auto& renderer = node.Add<MeshRenderer>(std::move(mesh), std::make_shared<Material>());
  renderer.SetCastsShadow(false);
  return renderer;
}

/// The two rolls face each other, so that the same turn takes both down at the nip and their discs
/// interleave. `side` is -1 for the front one. Returns the node that turns.
Node& BuildRoll(Node& frame, float side, MachineParts& parts) {
  Node& mount = frame.AddChild(side < 0 ? "Front Roll" : "Back Roll");
  mount.SetLocalPosition({0, kRollHeight, side * kRollOffset}).SetLocalEuler({0, -side * 90, 0});
  Node& cylinder = mount.AddChild("Cylinder");
  parts.rolls.push_back(cylinder.Add<MeshRenderer>());

  for (int index = 0; index < kKnivesPerRoll; ++index) {
    const auto step = static_cast<float>(index);
    cylinder.AddChild("Knife")
        .SetLocalPosition({0, 0, kFirstKnifeZ + kKnifePitch * step})
        .SetLocalEuler({0, 0, kKnifeStagger * step})
        .Add<ShredderMovingKnife>();
  }
  for (const float end : {-kGearDistance, kGearDistance}) {
    Node& gear = cylinder.AddChild("Gear");
    gear.SetLocalPosition({0, 0, end}).SetLocalEuler({0, 0, side < 0 ? kGearMeshDegrees : 0});
    parts.gears.push_back(AddScenery(gear));
  }
  return cylinder;
}

void BuildStickerPlaces(Node& frame, MachineParts& parts) {
  const MeshPtr quad = Mesh::Quad(Vec2(kStickerSize));
  Vec3 position = kFirstStickerPosition;
  for (Handle<MeshRenderer>& sticker : parts.stickers) {
    Node& place = frame.AddChild("Sticker");
    place.SetLocalPosition(position).SetLocalEuler({kBackWallTilt, 0, 0});
    sticker = AddScenery(place, quad);
    sticker->GetMaterial()->transparent = true;
    sticker->SetEnabled(false);
    position.x += kStickerPitch;
  }
}

}  // namespace

ShredderController& BuildMachine(Node& parent, const Model& model) {
  Node& machine = parent.AddChild("Shredding Machine");
  machine.SetLocalPosition(kPosition).SetLocalEuler({0, kHeading, 0});
  // Turned back, so that everything in it is laid out along the world's axes.
  Node& frame = machine.AddChild("Frame").SetLocalEuler({0, -kHeading, 0});

  MachineParts parts;
  parts.body = AddScenery(frame.AddChild("Body"), MeshOfPart(model, "body"));
  parts.body->SetReceivesShadow(true);
  AddScenery(frame.AddChild("Trim"), MeshOfPart(model, "trim"));
  BuildHopper(frame);
  BuildSieve(frame);
  BuildStickerPlaces(frame, parts);

  Node& front = BuildRoll(frame, -1, parts);
  Node& back = BuildRoll(frame, 1, parts);
  parts.rotators = frame.Add<ShredderRotators>(front, back);

  Node& mouth = frame.AddChild("Mouth").SetLocalPosition({0, kThroatHeight, 0});
  mouth.Add<MachineEffects>();
  parts.bonusSparks = mouth.AddChild("Bonus Sparks")
                          .SetLocalPosition({0, kRimHeight - kThroatHeight, 0})
                          .Add<ParticleSystem>(ParticleEffects::BonusSparks());
  return machine.Add<ShredderController>(std::move(parts));
}

}  // namespace gb
