#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/scene/system.h"
#include "engine/ui/pointer_router.h"

namespace gb {
class GlyphAtlas;
}

namespace gb::ui {

class Canvas;

/// All the world's enabled canvases. At the start of each frame it fits them to the display and
/// hands them the pointer.
class Stage : public System {
 public:
  static Stage& Current();
  Stage();
  ~Stage() override;

  /// From back to front.
  const std::vector<Canvas*>& Canvases() const { return canvases_; }

  /// The topmost node that takes the pointer at this display position, if any.
  Node* NodeAt(Vec2 pixels) const;
  /// Whether the world behind the interface should leave the pointer alone.
  bool IsPointerOverInterface() const;

  GlyphAtlas& Glyphs();

  void BeginFrame() override;

 private:
  friend class Canvas;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  std::vector<Canvas*> canvases_;
  PointerRouter router_;
  std::unique_ptr<GlyphAtlas> glyphs_;
};

}  // namespace gb::ui
