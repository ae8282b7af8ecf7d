/*
 * Builds a small physics scene from model files and advances it in steps of a sixtieth of a
 * second. The constructor sets up the shared clock, physics and light, then places the camera, the
 * machine, two toothed rolls, one object that is only drawn and one that is made of fragments.
 * Each step turns the rolls first and then steps the world. The contacts this causes are counted
 * per fragment, and a fragment with enough hits leaves the object and gets a body of its own.
 */
#pragma once

#include <string>

#include "base/clock.h"
#include "base/files.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace gb {

/// The engine's load in the game, without the game's rules: the machine, an object on its table,
/// and another between its rolls that loses a fragment to every few hits.
class Workshop {
 public:
  explicit Workshop(const std::string& object, bool fragmentsCollide = false) {
    Clock::Reset();
    Physics::Current().SetLayersCollide(kFragmentLayer, kFragmentLayer, fragmentsCollide);
    Graphics::Current().Light().shadowCenter = {0, 0.35f, 0.3f};
    Graphics::Current().Light().shadowRadius = 0.85f;
    Camera& camera = Add({0, 1.5f, -0.65f}).SetLocalEuler({50, 0, 0}).Add<Camera>();
    camera.SetBackground(BackgroundGradient{Color::Hex(0x6CD7F2), Color::Hex(0x4C87FC), 0.55f});
    AddMachine();
    AddRoll(-0.11f, -90);
    AddRoll(0.11f, 90);

    const Model model = Load(object);
    // Raised by half its height, so that a model centered on its origin stands with its bottom at
    // y = 0.36: a height of 0.2 puts the center at 0.46.
    Add({0, 0.36f + model.size.y / 2, 0.62f})
        .Add<MeshRenderer>(Mesh::FromModel(model.parts.front().mesh));
    AddFragments(model);
  }

  void Step() {
    for (Node* roll : rolls_) {
      // Multiplying on the right turns the roll about its own axis. The two rolls head in opposite
      // directions, so the same local turn makes them rotate against each other.
      roll->SetLocalRotation(roll->LocalRotation() * AngleAxis(2, kForward));
    }
    world.Step(1.0 / 60);
  }

  World world;
  // Fragments still attached to the object: raised for each one added, lowered when it comes free.
  int fragmentsLeft = 0;

 private:
  static constexpr int kFragmentLayer = 8;
  static constexpr int kHitsToFree = 3;

  static Model Load(const std::string& name) {
    return DecodeModel(*ReadFile(AssetPath("models/" + name + ".model"))).value();
  }

  Node& Add(Vec3 position) { return world.Root().AddChild("part").SetLocalPosition(position); }

  void AddMachine() {
    const Model machine = Load("Machine");
    for (const std::string part : {"body", "trim", "table"}) {
      auto& renderer = Add({}).Add<MeshRenderer>(Mesh::FromModel(*machine.FindPart(part)));
      renderer.SetCastsShadow(false);
      renderer.SetReceivesShadow(part == "table");
      renderer.SetColorOverride(part == "body" ? Color::Hex(0x0057BF) : kWhite);
    }
    // Two passes give four walls around the rolls, at x = -0.35 and 0.35 and at z = -0.34 and
    // 0.34.
    for (const float side : {-1.0f, 1.0f}) {
      Add({side * 0.35f, 0, 0}).Add<Collider>(BoxShape{{0.2f, 1, 1}});
      Add({0, 0, side * 0.34f}).Add<Collider>(BoxShape{{1, 1, 0.2f}});
    }
    Add({0, -0.4f, 0}).Add<Collider>(BoxShape{{1, 0.2f, 1}});
  }

  void AddRoll(float z, float heading) {
    Node& roll = Add({0, 0.1f, z}).SetLocalEuler({0, -heading, 0});
    rolls_.push_back(&roll);
    roll.Add<MeshRenderer>(Mesh::FromModel(*Load("BladesMetal").FindPart("roll")))
        .SetCastsShadow(false);
    // Kinematic, so that Step alone decides how it turns and contacts do not push it.
    roll.Add<RigidBody>(BodySettings{.kinematic = true});
    for (float disc = 0; disc < 8; ++disc) {
      for (float tooth = 0; tooth < 6; ++tooth) {
        // Eight discs of six teeth, 48 in all. Each disc is turned 15 degrees further than the
        // last and sits 0.06 further along the axis, from -0.225 for disc 0 to 0.195 for disc 7.
        // The contact handler of the fragments recognizes a tooth by this name.
        roll.AddChild("tooth")
            .SetLocalEuler({0, 0, 60 * tooth + 15 * disc})
            .Add<Collider>(BoxShape{{0.12f, 0.035f, 0.027f}, {0.065f, 0, 0.06f * disc - 0.225f}});
      }
    }
  }

  void AddFragments(const Model& model) {
    Node& object = Add({0, 0.24f + model.size.y / 2, 0});
    // One body carries the whole object. The fragments below it have colliders only, until they
    // come free.
    object.Add<RigidBody>();
    object.SetLayer(kFragmentLayer);
    for (const ModelFragment& source : model.fragments) {
      Node& fragment = object.AddChild("fragment").SetLocalPosition(source.center);
      fragment.Add<MeshRenderer>(Mesh::FromModel(source.mesh));
      // Each handler holds its own `hits`, so fragments are counted separately. The test for
      // equality acts on the third hit alone: a fourth neither moves the fragment nor lowers the
      // count again. The handler keeps `this`, so the workshop must stay in place while its world
      // lives.
      fragment.Add<Collider>(HullShape{source.hull})
          .contacts.began.Subscribe(fragment, [this, hits = 0](const Contact& contact) mutable {
            if (contact.other.GetNode().Name() == "tooth" && ++hits == kHitsToFree) {
              contact.own.GetNode().SetParent(world.Root());
              contact.own.GetNode().Add<RigidBody>();
              --fragmentsLeft;
            }
          });
      ++fragmentsLeft;
    }
  }

  std::vector<Node*> rolls_;
};

}  // namespace gb
