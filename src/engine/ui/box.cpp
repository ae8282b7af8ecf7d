/*
 * Derives each box's rectangle from a cached copy of its parent's, and writes positions straight
 * to the node. Changes to anchors, pivot, size or parent rectangle go through Change, which holds
 * the anchored position. A changed rectangle is passed on to child boxes, and the cascade ends
 * where a rectangle stays the same.
 */
#include "engine/ui/box.h"

namespace gb::ui {

Box::Box() : parentRect_(FindParentRect()) {
  // The position the node already had is taken as its offset from the anchors.
  SetAnchoredPosition(GetNode().LocalPosition());
  ResolveChildren();
}

template <class Value>
void Box::Change(Value& field, const Value& value) {
  if (field == value) {
    return;
  }
  // Both must be read before the write, since they depend on the field.
  const Vec2 position = AnchoredPosition();
  const Rect before = LocalRect();
  field = value;
  SetAnchoredPosition(position);
  if (LocalRect() != before) {
    ResolveChildren();
  }
}

void Box::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin_, min);
  Change(anchorMax_, max);
}

void Box::SetPivot(Vec2 pivot) {
  Change(pivot_, pivot);
}

void Box::SetSizeDelta(Vec2 delta) {
  Change(sizeDelta_, delta);
}

Vec2 Box::AnchoredPosition() const {
  return Vec2(GetNode().LocalPosition()) - AnchorRect().At(pivot_);
}

void Box::SetAnchoredPosition(Vec2 position) {
  GetNode().SetLocalPosition({AnchorRect().At(pivot_) + position, GetNode().LocalPosition().z});
}

void Box::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // This needs the new size delta. Offsets of 10 and -10 give a delta of -20 and, with the pivot
  // at 0.5, an anchored position of 0.
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Box::StretchAxis(int axis, float low, float high) {
  Vec2 anchorMin = anchorMin_;
  Vec2 anchorMax = anchorMax_;
  Vec2 offsetMin = OffsetMin();
  Vec2 offsetMax = OffsetMax();
  anchorMin[axis] = 0;
  anchorMax[axis] = 1;
  offsetMin[axis] = low;
  // The upper offset counts from the high anchor, so a margin inward is negative: margins of 10
  // and 30 make the box 40 smaller than its parent.
  offsetMax[axis] = -high;
  SetAnchors(anchorMin, anchorMax);
  SetOffsets(offsetMin, offsetMax);
}

std::array<Vec3, 4> Box::WorldCorners() const {
  const auto corner = [this](Anchor anchor) {
    return GetNode().TransformPoint({LocalRect().At(anchor), 0});
  };
  return {corner(kBottomLeft), corner(kTopLeft), corner(kTopRight), corner(kBottomRight)};
}

// The node has kept its place through the move, so it is the anchored position that changes.
void Box::OnParentChanged() {
  const Rect parentRect = FindParentRect();
  if (parentRect != parentRect_) {
    parentRect_ = parentRect;
    ResolveChildren();
  }
}

Rect Box::FindParentRect() const {
  const Node* parent = GetNode().Parent();
  const Box* box = parent ? parent->Get<Box>() : nullptr;
  // Without a parent box the anchors collapse to the origin, and the size delta alone gives the
  // size.
  return box ? box->LocalRect() : Rect{{0, 0}, {0, 0}};
}

void Box::ResolveChildren() {
  const Rect rect = LocalRect();
  for (const auto& child : GetNode().Children()) {
    if (Box* box = child->Get<Box>()) {
      box->Change(box->parentRect_, rect);
    }
  }
}

Box& AddBox(NodeRef parent, std::string name) {
  return parent.GetNode().AddChild(std::move(name)).Add<Box>();
}

}  // namespace gb::ui
