/*
 * Refits the box on each update to the display's safe rectangle, converted from pixels to canvas
 * units by the height ratio.
 */
#include "crosspromo/icons/safe_area.h"

#include "engine/input/safe_area.h"
#include "engine/ui/canvas.h"

namespace gb::Vorlen::CrossPromo {

void SafeArea::OnUpdate() {
  const Rect pixels = gb::SafeArea();
  const Vec2 display = Display::Current().Size();
  const float unitsPerPixel = ui::Canvas::kHeight / display.y;
  // The second offset is measured from the display's far corner, so an inset there is negative.
  GetBox().SetOffsets(pixels.min * unitsPerPixel, (pixels.max - display) * unitsPerPixel);
}

}  // namespace gb::Vorlen::CrossPromo
