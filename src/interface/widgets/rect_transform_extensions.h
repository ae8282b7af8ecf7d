#pragma once

#include <optional>

#include "engine/ui/box.h"

namespace gb::ReviviZi {

// clang-format off
enum class PivotPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};

enum class AnchorPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
  /// Leaves the anchors as they are.
  BottomStretch,
  VertStretchLeft, VertStretchRight, VertStretchCenter,
  HorStretchTop, HorStretchMiddle, HorStretchBottom,
  StretchAll,
};
// clang-format on

namespace RectTransformExtensions {

void SetAnchor(ui::Box& box, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
void SetPivot(ui::Box& box, PivotPresets preset);
/// The box stays where it is on the screen.
void SetPivotWithoutPosChange(ui::Box& box, PivotPresets preset);

}  // namespace RectTransformExtensions
}  // namespace gb::ReviviZi
