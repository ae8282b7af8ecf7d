/*
 * Paints an interface tree through its own camera and converts between display pixels, canvas
 * units and world positions. Paint walks the visible placements, sends graphics through a brush
 * and renderers directly to the batcher, then flushes everything to the draw list. Being enabled
 * puts the canvas on the stage, and being disabled takes it off.
 */
#include "engine/ui/canvas.h"

#include "engine/input/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/batcher.h"
#include "engine/ui/brush.h"
#include "engine/ui/gradient.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/stage.h"

namespace gb::ui {
namespace {

// 10 world units over 2048 canvas units, about 0.0049; the canvas node is scaled by this.
constexpr float kWorldUnitsPerUnit = 2 * Canvas::kCameraHalfHeight / Canvas::kHeight;
constexpr int kFirstCameraOrder = 100;
/// How far outlines and shadows may reach beyond a label's box.
constexpr float kInkOverhang = 48;

float PixelsPerUnit() {
  return Display::Current().Height() / Canvas::kHeight;
}

// Must not say yes wrongly, because Paint then drops what was recorded beneath. Under a mask the
// clip bounds may be only part of the canvas, and the bounds of a turned box include corners it
// leaves open, so both are refused.
bool CoversCanvas(const Placement& placement) {
  constexpr float kRounding = 0.05f;
  const bool upright = placement.toCanvas.x.y == 0 && placement.toCanvas.y.x == 0;
  if (!placement.box || placement.alpha < 1 || placement.clip->IsMasked() || !upright) {
    return false;
  }
  // The slight growth keeps rounding in the mapping from making a full-size box fall short.
  const Rect bounds = placement.toCanvas.Bounds(placement.box->LocalRect()).Expanded(kRounding);
  if (bounds.Intersection(placement.clip->Bounds()) != placement.clip->Bounds()) {
    return false;
  }
  const Graphic* graphic = placement.node->Get<Graphic>();
  return graphic && graphic->IsEnabled() && graphic->IsOpaque();
}

void PaintGraphic(Graphic& graphic, const Placement& placement, Brush& brush) {
  const Rect bounds = placement.toCanvas.Bounds(placement.box->LocalRect());
  // Ink may reach into view from a box that lies just outside, hence the margin.
  if (graphic.Alpha() <= 0 || !bounds.Expanded(kInkOverhang).Overlaps(placement.clip->Bounds())) {
    return;
  }
  const Gradient* gradient = placement.node->Get<Gradient>();
  brush.MoveTo(placement, gradient && gradient->IsEnabled() ? gradient : nullptr);
  graphic.Paint(brush);
}

}  // namespace

Canvas::Canvas(int order)
    : box_(GetNode().GetOrAdd<Box>()),
      camera_(GetNode().Add<Camera>()),
      order_(order),
      batcher_(std::make_unique<Batcher>()) {
  GetNode().SetLocalScale(kWorldUnitsPerUnit);
  camera_.SetOrthographic(kCameraHalfHeight);
  camera_.SetOrder(kFirstCameraOrder + order);
  camera_.SetLayerMask(0);
  camera_.AddPainter(*this);
  Fit();
}

// Defined here because the unique_ptr needs the complete Batcher type, which the header only
// declares.
Canvas::~Canvas() = default;

Vec2 Canvas::FromScreen(Vec2 pixels) {
  // On a display of 2048 by 1024 pixels there is half a pixel to a unit, so pixel (0, 0) becomes
  // (-2048, -1024).
  return (pixels - Display::Current().Size() / 2.0f) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 units) {
  return units * PixelsPerUnit() + Display::Current().Size() / 2.0f;
}

Vec3 Canvas::ScreenToWorld(Vec2 pixels) {
  return {FromScreen(pixels) * kWorldUnitsPerUnit, 0};
}

Vec2 Canvas::WorldToScreen(Vec3 position) {
  return ToScreen(Vec2(position) / kWorldUnitsPerUnit);
}

void Canvas::Fit() {
  box_.SetSize(Display::Current().Size() / PixelsPerUnit());
}

void Canvas::Paint(const Camera& /*camera*/, DrawList& list) {
  Brush brush(*batcher_, Stage::Current().Glyphs(), list.PixelSize().y / kHeight);
  WalkCanvas(*this, Reach::Visible, [&](const Placement& placement) {
    if (CoversCanvas(placement)) {
      // This has to happen before the node's own components are added, or its opaque graphic would
      // be discarded too. Pieces of a higher order stay.
      batcher_->DiscardUpTo(placement.order);
    }
    for (const auto& component : placement.node->Components()) {
      if (component.get() == placement.box || !component->IsEnabled()) {
        continue;
      }
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        PaintGraphic(*graphic, placement, brush);
      } else if (const auto* renderer = dynamic_cast<Renderer*>(component.get())) {
        const int own = renderer->SortingOrder();
        // A renderer's order of 0 means it takes the order of its place in the tree.
        batcher_->AddRenderer(own != 0 ? own : placement.order, *renderer, placement.alpha);
      }
    }
  });
  list.SetView(box_.LocalRect().min, box_.LocalRect().max);
  batcher_->Flush(list);
}

bool Canvas::CoversPicture() {
  bool covers = false;
  WalkCanvas(*this, Reach::Visible,
             [&](const Placement& placement) { covers |= CoversCanvas(placement); });
  return covers;
}

void Canvas::OnEnable() {
  // A disabled canvas is off the stage and may have missed a change of the display's shape.
  Fit();
  Stage::Current().Add(*this);
}

void Canvas::OnDisable() {
  Stage::Current().Remove(*this);
}

Canvas& AddCanvas(NodeRef parent, std::string name, int order) {
  return parent.GetNode().AddChild(std::move(name)).Add<Canvas>(order);
}

}  // namespace gb::ui
