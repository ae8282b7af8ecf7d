/*
 * Keeps the canvases sorted from back to front, and each frame fits them before it routes the
 * pointer, so that hits are tested against current sizes. NodeAt asks the canvases from the front
 * and stops at the first that has a hit.
 */
#include "engine/ui/stage.h"

#include <algorithm>
#include <bit>
#include <ranges>

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace gb::ui {
namespace {

bool IsHit(const Placement& placement, Vec2 point) {
  // Unmap needs a transform that can be inverted; the walk has already skipped nodes flattened to
  // zero.
  return placement.box && placement.box->TakesPointer() && placement.clip->Contains(point) &&
         placement.box->LocalRect().Contains(placement.toCanvas.Unmap(point));
}

}  // namespace

Stage& Stage::Current() {
  return World::Current().Get<Stage>();
}

// Systems run in the order they were made, and the input must have its turn first.
Stage::Stage() {
  Input::Current();
}

Stage::~Stage() = default;

Node* Stage::NodeAt(Vec2 pixels) const {
  const Vec2 point = Canvas::FromScreen(pixels);
  for (Canvas* canvas : canvases_ | std::views::reverse) {
    Node* top = nullptr;
    int topOrder = 0;
    WalkCanvas(*canvas, Reach::Touchable, [&](const Placement& placement) {
      // With equal orders the later node wins, as it lies in front.
      if ((!top || placement.order >= topOrder) && IsHit(placement, point)) {
        top = placement.node;
        topOrder = placement.order;
      }
    });
    if (top) {
      return top;
    }
  }
  return nullptr;
}

bool Stage::IsPointerOverInterface() const {
  return NodeAt(Input::Current().PointerPosition()) != nullptr;
}

GlyphAtlas& Stage::Glyphs() {
  if (!glyphs_) {
    // Letters grow with the display, and so does the room that one screen of them needs.
    const auto height = static_cast<unsigned>(Display::Current().Height());
    // A height of 720 gives 1024, 1080 gives 2048, and 2160 rounds up to 4096 but is held at 2048.
    // The side is chosen once, at first use.
    const int side = std::clamp(static_cast<int>(std::bit_ceil(height)), 1024, 2048);
    glyphs_ = std::make_unique<GlyphAtlas>(side, 2 * side);
  }
  return *glyphs_;
}

void Stage::BeginFrame() {
  if (glyphs_) {
    glyphs_->BeginFrame();
  }
  for (Canvas* canvas : canvases_) {
    canvas->Fit();
  }
  router_.Route(*this, Input::Current());
}

void Stage::Add(Canvas& canvas) {
  // Among canvases of equal order the newest goes last, and so in front.
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas.Order(), {}, &Canvas::Order),
                   &canvas);
}

void Stage::Remove(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

}  // namespace gb::ui
