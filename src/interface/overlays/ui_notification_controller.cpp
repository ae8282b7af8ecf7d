#include "interface/overlays/ui_notification_controller.h"

#include "engine/text/letter_case.h"
#include "interface/theme/theme.h"

namespace gb::ReviviZi {
namespace {

using namespace ProjectConstants;

constexpr const char* kId = "ShowNotificationMsg";
constexpr float kRestY = 200;
constexpr float kGlowIntensity = 0.5f;
// The toast covers the title on a screen's ribbon.
constexpr float kNarrowestText = 520;
constexpr float kWidestText = 660;
constexpr Vec2 kPadding{40, 26};

ui::Gradient& AddHalo(ui::Box& container) {
  return ui::AddImage(container, "gradientNotificationMsg", "shadow")
      .Inset(-56)
      .With<ui::Gradient>(theme::kYellow.top, theme::kOrange.bottom);
}

}  // namespace

UINotificationController::UINotificationController()
    : containerNotificationMsg_(
          ui::AddBox(this, "containerNotificationMsg").Size(0).At(ui::kTop, 0, -268)),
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
  KillTweens(kId);
  textNotificationMsg_->SetText(ToUpperCase(textNotification));
  const Vec2 text = textNotificationMsg_->PreferredSize(kWidestText);
  containerNotificationMsg_.SetSize(Vec2(std::max(text.x, kNarrowestText), text.y) +
                                    2.0f * kPadding);
  const Tweenable<float> glow = ui::IntensityOf(gradientNotificationMsg_);
  NewSequence(this)
      .Append(TweenTo(glow, kGlowIntensity, tweenTimeIn).SetEase(Ease::InSine))
      .Join(ui::MoveYTo(message_, 0, tweenTimeIn, Ease::OutQuart))
      .Join(ui::ScaleTo(message_, 1, tweenTimeIn, Ease::OutQuart))
      .Join(ui::FadeTo(message_, 1, tweenTimeIn, Ease::OutQuart))
      .AppendInterval(duration)
      .Append(TweenTo(glow, 0, tweenTimeOut).SetEase(Ease::InSine))
      .Join(ui::MoveYTo(message_, kRestY, tweenTimeOut, Ease::OutQuart))
      .Join(ui::ScaleTo(message_, scaleButtonInitial.x, tweenTimeOut, Ease::OutQuart))
      .Join(ui::FadeTo(message_, 0, tweenTimeOut, Ease::OutQuart))
      .SetId(kId)
      .OnStart([this] { containerNotificationMsg_.Show(); })
      .OnKill([this] { PrepareNotification(); });
}

void UINotificationController::PrepareNotification() {
  gradientNotificationMsg_.intensity = 0;
  message_.Scaled(scaleButtonInitial.x).SetAlpha(0);
  message_.GetBox().SetAnchoredY(kRestY);
  containerNotificationMsg_.Hide();
}

}  // namespace gb::ReviviZi
