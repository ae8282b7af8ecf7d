#include "interface/overlays/ui_notification_controller.h"

#include "interface/theme/theme.h"

namespace gb::ReviviZi {
namespace {

using namespace ProjectConstants;

constexpr const char* kId = "ShowNotificationMsg";
constexpr float kRestY = 200;
constexpr float kGlowIntensity = 0.5f;

ui::Gradient& AddBand(ui::Box& container) {
  return ui::AddImage(container, "gradientNotificationMsg", "rounded")
      .DetailScale(1.6f)
      .Stretch()
      .With<ui::Gradient>(theme::kDimmer, theme::kInk);
}

TextStyle Capitals() {
  TextStyle style = theme::Lettering(56);
  style.upperCase = true;
  return style;
}

}  // namespace

UINotificationController::UINotificationController()
    : containerNotificationMsg_(
          ui::AddBox(this, "containerNotificationMsg").Size(1060, 136).At(ui::kTop, 0, -440)),
      gradientNotificationMsg_(AddBand(containerNotificationMsg_)),
      textNotificationMsg_(
          ui::AddLabel(containerNotificationMsg_, "textNotificationMsg", Capitals())
              .SingleLine()
              .Inset(theme::kMargin, 0)) {
  PrepareNotification();
}

void UINotificationController::ShowNotificationMsg(std::string textNotification, float duration) {
  KillTweens(kId);
  ui::Label& text = textNotificationMsg_;
  text.SetText(std::move(textNotification));
  const Tweenable<float> glow = ui::IntensityOf(gradientNotificationMsg_);
  NewSequence(this)
      .Append(TweenTo(glow, kGlowIntensity, tweenTimeIn).SetEase(Ease::InSine))
      .Join(ui::MoveYTo(text, 0, tweenTimeIn, Ease::OutQuart))
      .Join(ui::ScaleTo(text, 1, tweenTimeIn, Ease::OutQuart))
      .Join(ui::FadeTo(text, 1, tweenTimeIn, Ease::OutQuart))
      .AppendInterval(duration)
      .Append(TweenTo(glow, 0, tweenTimeOut).SetEase(Ease::InSine))
      .Join(ui::MoveYTo(text, kRestY, tweenTimeOut, Ease::OutQuart))
      .Join(ui::ScaleTo(text, scaleButtonInitial.x, tweenTimeOut, Ease::OutQuart))
      .Join(ui::FadeTo(text, 0, tweenTimeOut, Ease::OutQuart))
      .SetId(kId)
      .OnStart([this] { containerNotificationMsg_.Show(); })
      .OnKill([this] { PrepareNotification(); });
}

void UINotificationController::PrepareNotification() {
  gradientNotificationMsg_.intensity = 0;
  textNotificationMsg_.Scaled(scaleButtonInitial.x).SetAlpha(0);
  textNotificationMsg_.GetBox().SetAnchoredY(kRestY);
  containerNotificationMsg_.Hide();
}

}  // namespace gb::ReviviZi
