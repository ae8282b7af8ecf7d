/*
 * Puts the scene together under one root: managers, camera and light, workshop, machine, feeders,
 * and last the GameManager, which is handed the nodes it works with. The helpers each build one
 * branch and return a node only where the caller needs it again. The slats read their speed from
 * the GameManager on every update, so the whole build has to be done before the first one.
 */
#include "game/scene/game_world.h"

#include <cmath>

#include "base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/audio/game_audio.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/machine/machine_builder.h"
#include "game/machine/machine_layout.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "game/props/frame_rate.h"
#include "game/scene/camera_gradient_tweener.h"
#include "game/scene/model_loading.h"
#include "game/scene/vibration.h"
#include "game/scene/workshop.h"
#include "game/sdk/duder_uzurido.h"
#include "game/settings/quality_controller.h"
#include "game/settings/settings_manager.h"
#include "game/shredding/fragment_particles_pool_manager.h"
#include "game/slots/slot_machine_manager.h"
#include "game/timers/auto_shredd_controller.h"
#include "game/timers/floating_gift_manager.h"
#include "game/timers/free_unlock_controller.h"
#include "game/timers/idle_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb {
namespace {

using namespace MachineLayout;

constexpr Vec3 kCameraPosition{0, 1.5f, -2.9f};
constexpr float kCameraPitch = 50;
constexpr float kCameraField = 60;
constexpr float kGroundSize = 40;
constexpr Color kGroundColor = Color::Hex(0x9AA0AB);

/// Slides the belt's slats along, one slat's length over and over.
class BeltAnimator : public Component {
  static constexpr float kSlatPitch = 0.07f;

  void OnUpdate() override {
    const float travel = GameManager::Instance().BeltSpeed().z * Clock::DeltaTime();
    // The remainder sets the slats back by whole pitches, which looks like no jump as long as the
    // model repeats every 0.07: 0.065 plus a travel of 0.01 gives 0.005. fmod keeps the sign, so a
    // belt running backwards wraps too.
    GetNode().SetLocalPosition({0, 0, std::fmod(GetNode().LocalPosition().z + travel, kSlatPitch)});
  }
};

// The GameManager is not among these, as it needs the table, the belt and the ground, which do not
// exist yet.
void BuildManagers(Node& root) {
  Node& managers = root.AddChild("Managers");
  managers.Add<GameAudio>();
  managers.Add<ShreddableObjectsManager>();
  managers.Add<ProgressionManager>();
  managers.Add<FreeUnlockController>();
  managers.Add<IdleManager>();
  managers.Add<TutorialManager>();
  managers.Add<AutoShreddController>();
  managers.Add<Slots::SlotMachineManager>();
  managers.Add<FloatingGiftManager>();
  managers.Add<OwedRewardsOffer>();
  managers.Add<DUDERUzurido>();
  managers.Add<FrameRate>();
  root.AddChild("Settings Manager").Add<SettingsManager>();
  root.AddChild("Quality Controller").Add<QualityController>();
  root.AddChild("Vibration").Add<Vibration>();
  root.AddChild("Fragment Particles").Add<FragmentParticlesPoolManager>();
}

void BuildCameraAndLight(Node& root) {
  Node& node = root.AddChild("Main Camera");
  node.SetTag(ProjectConstants::tagCameraMain);
  node.SetLocalPosition(kCameraPosition).SetLocalEuler({kCameraPitch, 0, 0});
  Camera& camera = node.Add<Camera>();
  camera.SetPerspective(kCameraField);
  // All bits but that of the interface layer, so this camera draws every other layer.
  camera.SetLayerMask(~(1u << ProjectConstants::layerUi));
  // Added after the Camera, which it looks up on this node as soon as it shows its first colours.
  node.Add<CameraGradientTweener>();

  Lighting& light = Graphics::Current().Light();
  // Measured from the machine's position, so the shadowed area follows if the machine is moved.
  light.shadowCenter = kPosition + Vec3(0, kRimHeight, 0.28f);
  light.shadowRadius = 0.78f;
}

// For flat things that lie under others: they show shadows but throw none.
void AddSurface(Node& node, MeshPtr mesh) {
  auto& renderer = node.Add<MeshRenderer>(std::move(mesh));
  renderer.SetCastsShadow(false);
  renderer.SetReceivesShadow(true);
}

/// The table and the belt take turns in the same place.
Node& BuildFeeder(Node& root, const Model& model, const std::string& part) {
  constexpr float kThickness = 0.2f;
  Node& node = root.AddChild(part).SetLocalPosition(kPosition);
  // The belt carries the table's tag too, so a check of the tag treats both alike.
  node.SetTag(ProjectConstants::tagTable);
  // The box runs in z from the edge of the mouth to the end of the table. With an edge at 0.2 and
  // an end at 1.2 it would be 1.0 long and centred on 0.7. Its centre lies half the thickness
  // below kTableHeight, which puts the top face exactly at that height.
  node.Add<Collider>(
      BoxShape{{2 * kTableHalfWidth, kThickness, kTableEnd - kMouthHalfDepth},
               {0, kTableHeight - kThickness / 2, (kTableEnd + kMouthHalfDepth) / 2}});
  AddSurface(node, MeshOfPart(model, part));
  return node;
}

/// Returns the part that can be shown.
Node& BuildGround(Node& root) {
  const Vec3 size{kGroundSize, 1, kGroundSize};
  // Sunk by half its thickness of 1, so that the top face, not the middle, lies at kGroundHeight.
  Node& ground = root.AddChild("Ground").SetLocalPosition({0, kGroundHeight - size.y / 2, 0});
  ground.SetTag(ProjectConstants::tagGround);
  ground.Add<Collider>(BoxShape{size, Vec3(0)});
  // On a child of its own, so that hiding the mesh leaves the collider on the parent at work.
  Node& groundMesh = ground.AddChild("groundMesh");
  AddSurface(groundMesh, Mesh::Box(size));
  groundMesh.Get<MeshRenderer>()->SetColorOverride(kGroundColor);
  return groundMesh;
}

}  // namespace

void BuildGameWorld(Node& root) {
  using ProjectConstants::layerFragments;
  // Fragments pass through one another; otherwise 100 of them could form up to 4950 pairs to
  // resolve.
  Physics::Current().SetLayersCollide(layerFragments, layerFragments, false);
  BuildManagers(root);
  BuildCameraAndLight(root);
  BuildWorkshop(root);

  // Shared by the machine, both feeders and the slats. It is destroyed when this function returns,
  // so nothing built from it may keep a pointer into it.
  const Model model = LoadModel("Machine");
  BuildMachine(root, model);
  Node& table = BuildFeeder(root, model, "table");
  Node& belt = BuildFeeder(root, model, "belt");
  // A child of the belt, so the animation moves the slats alone and the belt's collider stays put.
  Node& slats = belt.AddChild("slats");
  AddSurface(slats, MeshOfPart(model, "slats"));
  slats.Add<BeltAnimator>();

  Node& objects = root.AddChild("Objects");
  objects.SetTag(ProjectConstants::tagContainerFragmentedObjects);
  // Comes last because the stage refers to nodes built above; the ground is built while the stage
  // is being filled in.
  objects.Add<GameManager>(GameManager::Stage{
      .spawnPosition = kPosition + kSpawnOffset,
      .table = table,
      .belt = belt,
      .groundMesh = BuildGround(root),
  });
}

}  // namespace gb
