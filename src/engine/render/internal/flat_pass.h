#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/internal/gl_objects.h"

namespace gb::gl {

/// Draws the triangles of a draw list into the bound target.
class FlatPass {
 public:
  FlatPass();

  /// Makes this the list that `Draw` takes its commands from.
  void Upload(const DrawList& list);
  void Draw(const DrawList::Command& command) const;
  /// The same, with a texture of the driver's in place of the command's.
  void Draw(const DrawList::Command& command, GLuint texture) const;
  /// For a list without renderers.
  void DrawAll(const DrawList& list);
  /// For a list without textures or renderers, whose solid colours are to be blended too.
  void DrawBlended(const DrawList& list);

 private:
  Program plain_;
  Program textured_;
  Geometry geometry_;
};

}  // namespace gb::gl
