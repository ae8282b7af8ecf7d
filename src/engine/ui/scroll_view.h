#pragma once

#include "engine/ui/control.h"

namespace gb::ui {

enum class Axis { Vertical, Horizontal, Both };

/// A masked window onto a larger content box, moved by dragging, with momentum and soft ends, and
/// by the wheel. A drag that starts on a button inside scrolls, and cancels the click.
class ScrollView final : public Control, public Placeable<ScrollView> {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  /// Hangs from the top left, and spans the view on an axis that does not scroll. Give it its
  /// length, or a `Grid` that fits it to its children.
  Box& Content() const { return content_; }
  bool ScrollsHorizontally() const { return axis_ != Axis::Vertical; }
  bool ScrollsVertically() const { return axis_ != Axis::Horizontal; }
  bool IsDragging() const { return dragging_; }

  /// x from 0 at the left end to 1 at the right; y from 0 at the bottom to 1 at the top.
  Vec2 NormalizedPosition() const;
  /// Also stops it.
  void SetNormalizedPosition(Vec2 position);
  /// Brings a box of the content as near the middle as the ends allow.
  void CenterOn(const Box& item);
  void StopMovement();

  /// Raised in a frame in which the content has moved, with the normalized position.
  Event<Vec2> Scrolled;

  // Hearing of the same drag twice does no harm, so a child may pass it on.
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  bool ClaimsDrag() const override { return IsInteractable(); }
  bool OnWheel(Vec2 notches) override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// How far the content has moved left and up from its first position.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 Travel() const;
  Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0, 0), Travel()); }
  void Coast(float seconds);

  Axis axis_;
  Box& content_;
  bool dragging_ = false;
  Vec2 grabPoint_{0, 0};
  Vec2 grabOffset_{0, 0};
  Vec2 lastOffset_{0, 0};
  Vec2 velocity_{0, 0};
  /// What the wheel has asked for and the view has not yet glided.
  Vec2 wheelDebt_{0, 0};
};

/// Fills the parent until it is given a size.
ScrollView& AddScrollView(NodeRef parent, std::string name, Axis axis = Axis::Vertical);

}  // namespace gb::ui
