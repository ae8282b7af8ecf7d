/*
 * Shows one message with a picture, a text and one or two buttons, sliding it in and fading it
 * out. state_ goes from Hidden through Showing, Shown and Hiding back to Hidden, and decides what
 * a press or a dismissal may do. AnimateIn() fills the popup, fits the panel to the text and
 * starts the arrival; Press() runs the button's action and asks for the dismissal;
 * AnimateOutFinished() clears the message and runs its hide callback.
 */
#include "cloud/popups/ui_popup_info.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr float kPanelHeight = 900;
constexpr float kButtonWidth = 324;
constexpr float kButtonX = 172;
constexpr float kButtonY = 160;
constexpr float kPictureSide = 220;
constexpr float kPictureY = -220;
constexpr float kBodySides = 80;
constexpr float kBodyTop = 345;
constexpr float kBodyBottom = 270;

/// The boot scene's "Loading…" and its spinner stand up to 515 units above the foot, behind these
/// messages: a taller panel grows upwards rather than over it, as far as its ribbon keeps clear
/// of the top. A body longer still, such as one with a very long path, takes smaller letters.
constexpr float kLowestFoot = 540;
constexpr float kHighestTop = 150;
constexpr float kTallest = ui::Canvas::kHeight - kLowestFoot - kHighestTop;

constexpr float kDimmerAlpha = 0.7f;
constexpr float kPosYStartContainerContent = 750;
constexpr float kStartScale = 0.8f;

}  // namespace

UIPopupInfo::UIPopupInfo()
    : imageBackgroundDimmer_(theme::AddDimmer(this)),
      containerContent_(
          ui::AddGroup(this, "containerContent").Size(theme::kPanelWidth, kPanelHeight)) {
  GamePorts::infoPopup.Connect(this);
  auto& panel = theme::AddPanel(containerContent_, "panel", theme::kPanelWidth, kPanelHeight);
  panel_ = &panel;
  theme::AddGlow(panel, "glow", 2 * kPictureSide, kWhite.WithAlpha(0.5f))
      .At(ui::kTop, 0, kPictureY);
  picture_ = &ui::AddImage(panel, "picture", "cloud").Size(kPictureSide).At(ui::kTop, 0, kPictureY);
  textTitle_ = &theme::AddRibbon(panel, "textTitle");
  textBody_ = &ui::AddLabel(panel, "textBody", theme::kBodyText)
                   .Inset(kBodySides, kBodyTop, kBodySides, kBodyBottom);

  const auto addButton = [&](const char* name, theme::Tone tone, std::string term) {
    return &theme::AddButton(panel, name, tone)
                .Size(kButtonWidth, theme::kButtonHeight)
                .At(ui::kBottom, -kButtonX, kButtonY)
                .Term(std::move(term));
  };
  buttonCancel_ = addButton("buttonCancel", theme::kRed, ScriptTerms::Labels::Cancel);
  buttonCancel_->OnClick(this, [this] { Press(content_.cancel); });
  buttonOk_ = addButton("buttonOk", theme::kGreen, ScriptTerms::Labels::Ok);
  buttonOk_->OnClick(this, [this] { Press(content_.confirmation); });
  // While the content still slides in, the button can leave the finger between press and release.
  buttonCancel_->Control().Released.Subscribe(this, [this] {
    if (state_ == State::Showing) {
      Press(content_.cancel);
    }
  });
  buttonOk_->Control().Released.Subscribe(this, [this] {
    if (state_ == State::Showing) {
      Press(content_.confirmation);
    }
  });
}

void UIPopupInfo::AnimateIn(Content content, bool ignoreAnimations) {
  // A message on its way out is finished at once, so that its hide callback runs before content_
  // is replaced.
  if (state_ == State::Hiding) {
    StopAnimation();
    AnimateOutFinished();
  }
  StopAnimation();
  // A press on the previous message must not dismiss this one once it has arrived.
  isPressedWhileShowing_ = false;
  content_ = std::move(content);
  // Comes before the placing below, because FitBody() sets the restY_ used there.
  Fill();
  state_ = ignoreAnimations ? State::Shown : State::Showing;
  imageBackgroundDimmer_.SetAlpha(ignoreAnimations ? kDimmerAlpha : 0);
  containerContent_.At(0, restY_ + (ignoreAnimations ? 0 : kPosYStartContainerContent))
      .Scaled(ignoreAnimations ? 1 : kStartScale)
      .SetAlpha(ignoreAnimations ? 1 : 0);
  GetNode().SetActive(true);
  if (ignoreAnimations) {
    return;
  }
  animation_ = NewSequence(this)
                   .Append(ui::FadeTo(imageBackgroundDimmer_, kDimmerAlpha, 0.2f, Ease::InSine))
                   .Append(ui::MoveYTo(containerContent_, restY_, 0.25f, Ease::OutBack))
                   .Join(ui::ScaleTo(containerContent_, 1, 0.25f, Ease::OutBack))
                   .Join(ui::FadeTo(containerContent_, 1, 0.25f, Ease::InSine))
                   .OnComplete([this] {
                     state_ = State::Shown;
                     // The press has already run its action; only the leaving was put off until
                     // now.
                     if (std::exchange(isPressedWhileShowing_, false)) {
                       DismissPopup();
                     }
                   });
}

void UIPopupInfo::Fill() {
  textTitle_->Term(content_.titleTerm);
  textBody_->Term(content_.bodyTerm);
  for (const auto& [name, value] : content_.bodyParameters) {
    textBody_->SetParameter(name, value);
  }
  picture_->SetSprite(content_.picture);
  buttonOk_->Term(content_.okTerm);
  buttonCancel_->Term(content_.cancelTerm);
  buttonCancel_->Show(content_.cancel != nullptr);
  // Two buttons stand 2 * 172 = 344 apart, which leaves a gap of 20 at a width of 324; a lone Ok
  // button goes to the middle.
  buttonOk_->At(ui::kBottom, content_.cancel ? kButtonX : 0, kButtonY);
  FitBody();
}

void UIPopupInfo::FitBody() {
  // At the usual height the text has 900 - 345 - 270 = 285 units. One that needs 400 makes the
  // panel 115 taller, 1015, unless kTallest stops it first.
  constexpr float kBodyHeight = kPanelHeight - kBodyTop - kBodyBottom;
  const float needed = textBody_->PreferredSize(theme::kPanelWidth - 2 * kBodySides).y;
  const float height = std::min(kPanelHeight + std::max(needed - kBodyHeight, 0.0f), kTallest);
  panel_->Size(theme::kPanelWidth, height);
  containerContent_.Size(theme::kPanelWidth, height);
  const float half = ui::Canvas::kHeight / 2;
  // Raises a centred panel until its foot stands at kLowestFoot; the upper bound below keeps its
  // top kHighestTop under the canvas's top. At kTallest the two meet, at (540 - 150) / 2 = 195.
  // The inner max is there because std::clamp needs an upper bound that is not below the lower
  // one.
  const float lift = height / 2 - (half - kLowestFoot);
  restY_ = std::clamp(lift, 0.0f, std::max(half - kHighestTop - height / 2, 0.0f));
}

// Takes a copy of the action, which may itself cause content_ to be replaced while it runs.
// OnClick and Released can both report one press, so a second report is ignored while the flag is
// set or the popup is Hiding.
void UIPopupInfo::Press(Action action) {
  // A press while it arrives acts at once; the popup goes once it has arrived.
  if (state_ != State::Hiding && !isPressedWhileShowing_) {
    isPressedWhileShowing_ = state_ == State::Showing;
    CallIfSet(action);
    DismissPopup();
  }
}

void UIPopupInfo::DismissPopup() {
  // A press while Showing ends here too; the arrival's OnComplete calls again once the state is
  // Shown.
  if (state_ != State::Shown) {
    return;
  }
  state_ = State::Hiding;
  animation_ = NewSequence(this)
                   .Append(ui::FadeTo(containerContent_, 0, 0.15f, Ease::InSine))
                   .Append(ui::FadeTo(imageBackgroundDimmer_, 0, 0.1f, Ease::InSine))
                   .OnComplete([this] { AnimateOutFinished(); });
}

bool UIPopupInfo::IsShowing(const std::string& titleTerm) const {
  // A message that is still fading out counts as showing.
  return state_ != State::Hidden && content_.titleTerm == titleTerm;
}

// Leaves state_ as it is, so the caller has to set the state that follows.
void UIPopupInfo::StopAnimation() {
  if (animation_) {
    animation_->Kill();
  }
}

void UIPopupInfo::AnimateOutFinished() {
  GetNode().SetActive(false);
  state_ = State::Hidden;
  animation_ = nullptr;
  // The state and content_ are reset before the callback runs, so a hide that calls AnimateIn()
  // does not get its new message cleared.
  CallIfSet(std::exchange(content_, {}).hide);
}

}  // namespace gb
