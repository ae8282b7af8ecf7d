/*
 * Keeps a value inside a range and shows it by moving the fill's right anchor. Dragging, Range and
 * direct calls all go through SetValue, which rounds, clamps, places the fill and then raises
 * Changed if asked to.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

namespace gb::ui {

Slider& Slider::Fill(Box& fill) {
  fill_ = fill.Stretch();
  PlaceParts();
  return *this;
}

Slider& Slider::Range(float min, float max, bool wholeNumbers) {
  min_ = min;
  max_ = max;
  wholeNumbers_ = wholeNumbers;
  SetValue(value_, false);
  return *this;
}

Slider& Slider::DisplayOnly() {
  SetInteractable(false);
  GetBox().SetTakesPointer(false);
  return *this;
}

void Slider::SetValue(float value, bool notify) {
  // Rounding comes before clamping, so a fractional end of the range can still be reached. NaN
  // ends up as min_, since fmax ignores it.
  value = std::fmin(std::fmax(wholeNumbers_ ? std::round(value) : value, min_), max_);
  const bool changed = std::exchange(value_, value) != value;
  PlaceParts();
  if (changed && notify) {
    Changed.Raise(value);
  }
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) {
    return;
  }
  // Measures along the fill's parent, because the fill's own width follows the value.
  const Box* parent = fill_ ? fill_->GetNode().Parent()->Get<Box>() : nullptr;
  const Box& track = parent ? *parent : GetBox();
  const Rect rect = track.LocalRect();
  const float x = ToLocal(track.GetNode(), event.position).x;
  SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, x)));
}

void Slider::PlaceParts() {
  const float share = NormalizedValue();
  if (fill_) {
    fill_->SetAnchors({0, 0}, {share, 1});
    fill_->Show(share > 0);
  }
}

}  // namespace gb::ui
