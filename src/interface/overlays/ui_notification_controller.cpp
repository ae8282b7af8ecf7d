/*
 * Shows one toast at a time: it measures the text, looks for a height where the plate covers
 * nothing that must stay readable, then plays entrance, pause and exit as one sequence.
 * `TakenBands` collects the occupied heights, from which `FreePlace` picks the resting place and
 * `RoomAbove` the length of the slide. The container holds the place, while the message group
 * inside it slides, scales and fades.
 */
#include "interface/overlays/ui_notification_controller.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/text/letter_case.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/stage.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"

namespace gb::ReviviZi {
namespace {

using namespace ProjectConstants;

constexpr const char* kId = "ShowNotificationMsg";
constexpr float kRestY = 200;
constexpr float kGlowIntensity = 0.5f;
// A short message still gets a plate of some width.
constexpr float kNarrowestText = 520;
/// Narrow enough to pass between the game screen's two columns of buttons; a message that finds
/// no free place at that width may take the wider one, on one line more likely.
constexpr float kWidestText[] = {660, 940};
constexpr Vec2 kPadding{40, 26};
/// The middle of the usual place, down from the top, and from the canvas's middle.
constexpr float kUsualDepth = 268;
// Heights count upwards from the canvas's middle: on a canvas 1920 high this would be 960 - 268 =
// 692.
constexpr float kUsualMiddle = ui::Canvas::kHeight / 2 - kUsualDepth;
/// Between the toast's plate and a text that it leaves free.
constexpr float kClearance = 12;
constexpr float kFaintestVisible = 0.01f;

/// A band of canvas heights, from the canvas's middle.
struct Band {
  float bottom;
  float top;
};

// A marked node counts whatever it holds; a label counts only while it is enabled, visible and not
// empty.
bool KeepsClear(const Node& node) {
  if (node.Get<KeepClearOfToasts>()) {
    return true;
  }
  ui::Label* label = node.Get<ui::Label>();
  return label && label->IsEnabled() && label->Alpha() >= kFaintestVisible &&
         !label->Text().empty();
}

/// The heights taken by what the toast keeps clear of within its width, top first.
std::vector<Band> TakenBands(const Node& toast, float halfWidth) {
  const PanelsManager* navigation = PanelsManager::FindInstance();
  // Null when no popup is current, and then the nodes of all the canvases count.
  const Node* popups = navigation && navigation->CurrentPopup() != PopupId::None
                           ? &Panels::Layer(InterfaceLayer::Popups)
                           : nullptr;
  std::vector<Band> taken;
  for (ui::Canvas* canvas : ui::Stage::Current().Canvases()) {
    ui::WalkCanvas(*canvas, ui::Reach::Visible, [&](const ui::Placement& placement) {
      const Node& node = *placement.node;
      // The toast's own nodes are left out, or its text would block its own place.
      if (!placement.box || placement.alpha < kFaintestVisible || node.IsWithin(toast) ||
          (popups && !node.IsWithin(*popups)) || !KeepsClear(node)) {
        return;
      }
      // Cut to the clip, so the part of a text that is scrolled out of view takes no room.
      const Rect seen = placement.toCanvas.Bounds(placement.box->LocalRect())
                            .Intersection(placement.clip->Bounds());
      // The toast is centred on x = 0 and spans `halfWidth` to each side; a text that only touches
      // its edge does not count.
      if (!seen.IsEmpty() && seen.max.x > -halfWidth && seen.min.x < halfWidth) {
        taken.push_back({seen.min.y, seen.max.y});
      }
    });
  }
  std::ranges::sort(taken, std::ranges::greater{}, &Band::top);
  return taken;
}

ui::Gradient& AddHalo(ui::Box& container) {
  return ui::AddImage(container, "gradientNotificationMsg", "shadow")
      .Inset(-56)
      .With<ui::Gradient>(theme::kYellow.top, theme::kOrange.bottom);
}

}  // namespace

UINotificationController::UINotificationController()
    : containerNotificationMsg_(
          ui::AddBox(this, "containerNotificationMsg").Size(0).At(ui::kTop, 0, -kUsualDepth)),
      gradientNotificationMsg_(AddHalo(containerNotificationMsg_)),
      message_(ui::AddGroup(containerNotificationMsg_, "message")) {
  ui::AddImage(message_, "plate", "rounded").Tint(theme::kInk).Stretch();
  ui::AddImage(message_, "rim", "rounded_frame").DetailScale(0.7f).Inset(7);
  textNotificationMsg_ =
      &ui::AddLabel(message_, "textNotificationMsg", {.size = 44}).Inset(kPadding.x - 4, 0);
  PrepareNotification();
}

void UINotificationController::ShowNotificationMsg(std::string_view textNotification,
                                                   float duration) {
  // This comes before the new text and place are set, because the old sequence's `OnKill` resets
  // the message and hides the container.
  KillTweens(kId);
  textNotificationMsg_->SetText(ToUpperCase(textNotification));
  const auto sizeAt = [this](float widestText) {
    const Vec2 text = textNotificationMsg_->PreferredSize(widestText);
    // The minimum applies to the width alone, before the padding: a text of 300 by 50 gives a
    // plate of 600 by 102.
    return Vec2(std::max(text.x, kNarrowestText), text.y) + 2.0f * kPadding;
  };
  Vec2 size = sizeAt(kWidestText[0]);
  std::optional<float> middle = FreePlace(size);
  if (!middle) {
    const Vec2 wider = sizeAt(kWidestText[1]);
    // The wider size is taken only together with a free place for it; otherwise the toast keeps
    // the narrow size at the usual height.
    if (const auto place = FreePlace(wider)) {
      size = wider;
      middle = place;
    }
  }
  containerNotificationMsg_.SetSize(size);
  // The container hangs from the canvas's top edge, so half the height is taken off: the usual
  // middle becomes -268 again.
  containerNotificationMsg_.SetAnchoredPosition(
      {0, middle.value_or(kUsualMiddle) - ui::Canvas::kHeight / 2});
  // It comes from above and goes back up, but no higher than the text over it.
  const float rise = RoomAbove(middle.value_or(kUsualMiddle) + size.y / 2, size.x / 2);
  // Replaces the full `kRestY` of `PrepareNotification`, since a text above may leave less room.
  message_.GetBox().SetAnchoredY(rise);
  const Tweenable<float> glow = ui::IntensityOf(gradientNotificationMsg_);
  // The exit ends at the glow, scale and alpha that `PrepareNotification` sets, so the reset in
  // `OnKill` makes no visible jump after it.
  NewSequence(this)
      .Append(TweenTo(glow, kGlowIntensity, tweenTimeIn).SetEase(Ease::InSine))
      .Join(ui::MoveYTo(message_, 0, tweenTimeIn, Ease::OutQuart))
      .Join(ui::ScaleTo(message_, 1, tweenTimeIn, Ease::OutQuart))
      .Join(ui::FadeTo(message_, 1, tweenTimeIn, Ease::OutQuart))
      .AppendInterval(duration)
      .Append(TweenTo(glow, 0, tweenTimeOut).SetEase(Ease::InSine))
      .Join(ui::MoveYTo(message_, rise, tweenTimeOut, Ease::OutQuart))
      .Join(ui::ScaleTo(message_, scaleButtonInitial.x, tweenTimeOut, Ease::OutQuart))
      .Join(ui::FadeTo(message_, 0, tweenTimeOut, Ease::OutQuart))
      .SetId(kId)
      .OnStart([this] { containerNotificationMsg_.Show(); })
      .OnKill([this] { PrepareNotification(); });
}

std::optional<float> UINotificationController::FreePlace(Vec2 size) const {
  const float reach = size.y / 2 + kClearance;
  const std::vector<Band> taken = TakenBands(GetNode(), size.x / 2);
  float middle = kUsualMiddle;
  // Gives up once the plate and its clearance would pass the canvas's lower edge.
  while (middle - reach >= -ui::Canvas::kHeight / 2) {
    const auto overlap = std::ranges::find_if(taken, [&](const Band& band) {
      return band.top > middle - reach && band.bottom < middle + reach;
    });
    if (overlap == taken.end()) {
      return middle;
    }
    // Moves to just below the band. With a plate 120 high the reach is 72, so at a middle of 692 a
    // band from 600 to 700 overlaps and moves the middle to 528; the reach then ends at 600, which
    // counts as free.
    middle = overlap->bottom - reach;
  }
  return std::nullopt;
}

float UINotificationController::RoomAbove(float top, float halfWidth) const {
  float room = kRestY;
  for (const Band& band : TakenBands(GetNode(), halfWidth)) {
    // Bands that start below the toast's top are passed over, as when it stays at the usual place
    // for want of a free one. A plate top at 700 under a band starting at 740 leaves 40.
    if (band.bottom >= top) {
      room = std::min(room, band.bottom - top);
    }
  }
  return room;
}

void UINotificationController::PrepareNotification() {
  gradientNotificationMsg_.intensity = 0;
  message_.Scaled(scaleButtonInitial.x).SetAlpha(0);
  message_.GetBox().SetAnchoredY(kRestY);
  containerNotificationMsg_.Hide();
}

}  // namespace gb::ReviviZi
