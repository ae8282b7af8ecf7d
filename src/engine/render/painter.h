#pragma once

#include "engine/scene/component.h"

namespace gb {

class Camera;
class DrawList;

/// A component that draws flat things over a camera's picture: see `Camera::AddPainter`.
///
/// The meshes and particles below a painter's node are the painter's to place, with
/// `DrawList::AddRenderer`. No camera draws them by itself.
class Painter : public Component {
 public:
  /// Called for every frame that is drawn, which may be none. Must not change the scene.
  virtual void Paint(const Camera& camera, DrawList& list) = 0;
  /// Whether it is about to paint over every pixel, so that earlier cameras need not draw.
  virtual bool CoversPicture() { return false; }
};

}  // namespace gb
