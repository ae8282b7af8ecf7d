#pragma once

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gb {

/// Gives each direct child's mesh a colour of its own, to tell the pieces of a model apart.
class RandomColor : public Component {
  void OnCreate() override {
    for (const auto& child : GetNode().Children()) {
      if (MeshRenderer* renderer = child->Get<MeshRenderer>()) {
        renderer->SetColorOverride(Color{Random::Value(), Random::Value(), Random::Value(), 1});
      }
    }
  }
};

}  // namespace gb
