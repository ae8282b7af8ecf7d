/*
 * Turns named presets into anchors and pivots for a box. Both kinds of preset go through PointOf
 * for the nine points, and SpanOf adds the stretches, which apply to anchors only.
 */
#include "interface/widgets/rect_transform_extensions.h"

namespace gb::ReviviZi::RectTransformExtensions {
namespace {

// Both enumerations begin with the nine points, in reading order.
std::optional<Vec2> PointOf(int preset) {
  // Anything past the nine points has no single point. For example, MiddleRight is 5, so column 2
  // and row 1 give (1, 0.5).
  if (preset < 0 || preset > static_cast<int>(PivotPresets::BottomRight)) {
    return std::nullopt;
  }
  const int column = preset % 3;
  const int row = preset / 3;
  return Vec2(column, 2 - row) / 2.0f;
}

std::optional<Rect> SpanOf(AnchorPresets preset) {
  // In the order of the enumeration from VertStretchLeft on, since the preset's distance from it
  // is the index.
  static const Rect kStretches[] = {{ui::kBottomLeft, ui::kTopLeft},
                                    {ui::kBottomRight, ui::kTopRight},
                                    {ui::kBottom, ui::kTop},
                                    {ui::kTopLeft, ui::kTopRight},
                                    {ui::kMiddleLeft, ui::kMiddleRight},
                                    {ui::kBottomLeft, ui::kBottomRight},
                                    {ui::kBottomLeft, ui::kTopRight}};
  if (const auto point = PointOf(static_cast<int>(preset))) {
    return Rect{*point, *point};
  }
  if (preset < AnchorPresets::VertStretchLeft || preset > AnchorPresets::StretchAll) {
    return std::nullopt;
  }
  return kStretches[static_cast<int>(preset) - static_cast<int>(AnchorPresets::VertStretchLeft)];
}

}  // namespace

void SetAnchor(ui::Box& box, AnchorPresets preset, int offsetX, int offsetY) {
  // The offset applies even when the preset leaves the anchors alone.
  box.SetAnchoredPosition(Vec2(offsetX, offsetY));
  if (const auto span = SpanOf(preset)) {
    box.SetAnchors(span->min, span->max);
  }
}

void SetPivot(ui::Box& box, PivotPresets preset) {
  box.SetPivot(PointOf(static_cast<int>(preset)).value_or(box.PivotPoint()));
}

void SetPivotWithoutPosChange(ui::Box& box, PivotPresets preset) {
  const Vec2 pivot = PointOf(static_cast<int>(preset)).value_or(Vec2(0, 0));
  // Worked out before the pivot changes, as it needs the old one. Going from 0.5 to 0 on a box 100
  // wide moves the position by -50.
  const Vec3 position =
      box.GetNode().LocalPosition() - Vec3(box.Size() * (box.PivotPoint() - pivot), 0);
  box.SetPivot(pivot);
  box.GetNode().SetLocalPosition(position);
}

}  // namespace gb::ReviviZi::RectTransformExtensions
