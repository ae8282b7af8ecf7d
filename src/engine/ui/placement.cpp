/*
 * Walks a canvas's tree from the root down and hands the visitor each node that is not turned
 * away, parent before children. A Placement is passed by value, so what a node adds to it
 * (transform, alpha, order, clip) reaches its own subtree and never its siblings.
 */
#include "engine/ui/placement.h"

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"

namespace gb::ui {
namespace {

/// How far a list item's badges and glows may reach beyond its box.
constexpr float kOverhang = 240;

bool IsFarOutsideMask(const Placement& placement) {
  const Rect rect = placement.box->LocalRect();
  // A box with an empty rectangle is kept, since its children may still lie inside the mask.
  return placement.clip->IsMasked() && !rect.IsEmpty() &&
         !placement.toCanvas.Bounds(rect).Expanded(kOverhang).Overlaps(placement.clip->Bounds());
}

struct Walk {
  void Enter(Node& node, Placement placement) const {
    placement.node = &node;
    placement.box = node.Get<Box>();
    // A scale of zero flattens the whole subtree, and such a transform could not be inverted for
    // hit tests.
    if (placement.toCanvas.Determinant() == 0 || (placement.box && IsFarOutsideMask(placement))) {
      return;
    }
    if (const Group* group = node.Get<Group>(); group && group->IsEnabled()) {
      placement.alpha *= Clamp01(group->Alpha());
      placement.takesPointer &= group->TakesPointer();
    }
    if (reach == Reach::Visible ? placement.alpha == 0 : !placement.takesPointer) {
      return;
    }
    if (placement.box) {
      // A box without an order of its own keeps the one from above.
      placement.order = placement.box->SortingOrder().value_or(placement.order);
    }
    visit(placement);
    EnterChildren(placement);
  }

  void EnterChildren(Placement placement) const {
    const Affine toCanvas = placement.toCanvas;
    std::optional<ClipRegion> narrowed;
    if (const Box* box = placement.box; box && box->Mask()) {
      // The narrowed region lives in this call's frame, so the pointer holds for as long as the
      // children are walked.
      narrowed = placement.clip->Narrowed(box->LocalRect(), *box->Mask(), toCanvas);
      placement.clip = &*narrowed;
    }
    for (const auto& child : placement.node->Children()) {
      if (child->IsActive()) {
        placement.toCanvas =
            toCanvas *
            Affine::FromPose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Enter(*child, placement);
      }
    }
  }

  Reach reach;
  const std::function<void(const Placement&)>& visit;
};

}  // namespace

void WalkCanvas(Canvas& canvas, Reach reach, const std::function<void(const Placement&)>& visit) {
  const ClipRegion whole(canvas.GetBox().LocalRect());
  Walk{reach, visit}.Enter(canvas.GetNode(), {.clip = &whole});
}

}  // namespace gb::ui
