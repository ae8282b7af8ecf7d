#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/placeable.h"

namespace gb::ui {

/// The anchored rectangle of a node in the interface. A new one fills its parent.
///
/// Two anchors, as fractions of the parent's box, span a rectangle; this one is `SizeDelta` larger.
/// Its pivot is the node's origin. The node's local position is the one truth about where it is,
/// so the node may be moved or tweened like any other; when the parent's box changes, the node
/// moves with its anchors. Everything is up to date as soon as a setter returns.
class Box final : public Component, public Placeable<Box> {
 public:
  Box();

  Box& GetBox() { return *this; }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 PivotPoint() const { return pivot_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  // These keep the anchored position.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 delta);

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  using Placeable::Size;
  Vec2 Size() const { return AnchorRect().Size() + sizeDelta_; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Keeps the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorRect().Size()); }
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }

  /// The lower left and upper right corners, each from its own anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Follows the parent along x (0) or y (1), less a margin at the low and at the high end.
  void StretchAxis(int axis, float low, float high);

  /// In the node's own space.
  Rect LocalRect() const { return Rect::FromSize(-Size() * pivot_, Size()); }
  /// Clockwise from the lower left.
  std::array<Vec3, 4> WorldCorners() const;

  /// Whether the pointer stops here, seen or not. Controls switch it on for their own box.
  bool TakesPointer() const { return takesPointer_; }
  void SetTakesPointer(bool takes) { takesPointer_ = takes; }

  /// The radius of the corners, if it masks what is below it, for drawing and pointer alike.
  std::optional<float> Mask() const { return mask_; }
  void SetMask(std::optional<float> cornerRadius) { mask_ = cornerRadius; }

  /// Lifts the node and all below it over whatever has a lower order on the same canvas, for
  /// drawing and pointer alike. Without one it has its parent's; a canvas starts at 0.
  std::optional<int> SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::optional<int> order) { sortingOrder_ = order; }

 private:
  void OnCreate() override { OnParentChanged(); }
  void OnParentChanged() override;

  Rect FindParentRect() const;
  Rect AnchorRect() const { return {parentRect_.At(anchorMin_), parentRect_.At(anchorMax_)}; }
  template <class Value>
  void Change(Value& field, const Value& value);
  void ResolveChildren();

  Rect parentRect_;
  Vec2 anchorMin_{0, 0};
  Vec2 anchorMax_{1, 1};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{0, 0};
  std::optional<float> mask_;
  std::optional<int> sortingOrder_;
  bool takesPointer_ = false;
};

/// A component that lives on a box, and adds one to its node if there is none.
class Widget : public Component {
 public:
  Widget() : box_(GetNode().GetOrAdd<Box>()) {}

  Box& GetBox() const { return box_; }

 private:
  Box& box_;
};

Box& AddBox(NodeRef parent, std::string name);

}  // namespace gb::ui
