#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gb::ads {

/// The canvas order of the testers' tools: above the game, below the ads that they show.
inline constexpr int kTesterCanvasOrder = 90;

/// A plate that is a tenth of the screen high, at these fractions of the screen from its top left.
/// Gives its label, whose parent is the plate.
inline ui::Label& AddTesterTile(ui::Canvas& canvas, std::string name, std::string text, float x,
                                float y, float width = 0.2f) {
  constexpr float kHeight = 0.1f;
  constexpr float kGap = 4;
  ui::Image& plate = ui::AddFill(canvas, std::move(name), Color::Hex(0x0F172A, 0.86f));
  plate.GetBox().SetAnchors({x, 1 - y - kHeight}, {x + width, 1 - y});
  plate.GetBox().SetOffsets(Vec2(kGap), Vec2(-kGap));
  return ui::AddLabel(plate, "text", {.size = 36, .rich = false}, std::move(text)).Inset(12);
}

}  // namespace gb::ads
