#pragma once

#include "engine/ui/control.h"

namespace gb::ui {

/// A value in a range, shown from left to right by a fill.
class Slider final : public Control, public Placeable<Slider> {
 public:
  /// The fill is stretched over that share of its parent, and hidden while the share is nothing.
  Slider& Fill(Box& fill);
  Slider& Range(float min, float max, bool wholeNumbers = false);
  /// A bar that only shows its value, and lets the pointer through.
  Slider& DisplayOnly();

  float Min() const { return min_; }
  float Max() const { return max_; }
  float Value() const { return value_; }
  /// Clamps it to the range.
  void SetValue(float value, bool notify = true);
  float NormalizedValue() const { return InverseLerp(min_, max_, value_); }

  Event<float> Changed;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool ClaimsDrag() const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;
  void PlaceParts();

  Handle<Box> fill_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace gb::ui
