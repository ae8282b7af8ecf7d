/*
 * Builds the price tag from a bordered plate and a label, and keeps fitting the plate to the
 * label. Whoever fills or fades the tag changes the label alone; the plate takes its width and
 * alpha from it.
 */
#include "interface/game_screen/value_tag.h"

#include "interface/overlays/ui_notification_controller.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr float kHeight = 116;
constexpr float kWidestText = 520;
constexpr float kMargin = 34;
constexpr float kBorder = 7;
constexpr Color kPaper = Color::Hex(0xFFF8DF);

ui::Group& AddPlate(ui::NodeRef parent) {
  auto& plate = ui::AddGroup(parent, "plate").Size(kHeight);
  // A toast leaves the pointer in sight, as it does the text.
  ui::AddImage(plate, "tipBorder", "pointer")
      .Tint(theme::kInk)
      .Size(62)
      .At(ui::kBottom, 0, -6)
      .Turned(-90)
      .With<KeepClearOfToasts>();
  ui::AddImage(plate, "border", "rounded").Tint(theme::kInk).Stretch();
  ui::AddImage(plate, "paper", "rounded").Tint(kPaper).DetailScale(0.82f).Inset(kBorder);
  // Smaller than the dark pointer and added after the paper, so it hides the border where the two
  // meet and leaves a dark rim around the tip.
  ui::AddImage(plate, "tip", "pointer").Tint(kPaper).Size(46).At(ui::kBottom, 0, 0).Turned(-90);
  return plate;
}

}  // namespace

ValueTag::ValueTag()
    : plate_(AddPlate(this)),
      textNextItemValue_(ui::AddLabel(this, "textNextItemValue",
                                      {.size = 76, .color = Color::Hex(0x00005A), .weight = 0.02f})
                             .SingleLine()
                             .Size(kWidestText, kHeight)) {}

// A label at alpha 0.3 gives a plate at 0.3 / 0.6 = 0.5. Text 300 wide gives a plate of 300 + 68 =
// 368; from 520 on the plate stays at 588.
void ValueTag::OnLateUpdate() {
  plate_.SetAlpha(Clamp01(textNextItemValue_.Alpha() / kShownAlpha));
  plate_.GetBox().SetWidth(std::min(textNextItemValue_.PreferredSize().x, kWidestText) +
                           2 * kMargin);
}

}  // namespace gb
