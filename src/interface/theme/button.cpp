/*
 * Assembles the game's buttons, tabs and toggles from boxes, sprites and behaviours. A Button
 * keeps its click control on the outer node and everything visible on an inner face, so the press
 * animation scales the picture and not the outer box. Label and icon are created on first use, and
 * each creation lays out both again. The free functions set a size before adding anything whose
 * layout depends on it.
 */
#include "interface/theme/button.h"

#include "interface/widgets/ui_button_toggle.h"

namespace gb::theme {
namespace {

using namespace ReviviZi;

/// The lip and the outline take more of the bottom than of the top.
constexpr float kLip = 16;
constexpr float kSidePadding = 28;
constexpr float kPressedScale = 1.07f;

// Also used for the notification highlight, so that the pulse has the same outline as the body.
// Bare gets the box sprite, which the constructor hides.
ui::Image& AddBody(ui::Box& face, Button::Shape shape, std::string name) {
  const char* sprite = shape == Button::Shape::Round ? "round_button" : "button";
  return ui::AddImage(face, std::move(name), sprite).Stretch();
}

ui::Toggle& AddToggle(ui::Box& box, ui::Image& thumb, UIButtonToggle::AnimationType type,
                      float travel) {
  auto& toggle = box.With<ui::Toggle>();
  box.With<UIButtonScale>(toggle.GetNode());
  box.With<UIButtonToggle>(toggle, thumb, type, travel);
  return toggle;
}

}  // namespace

// The initialisers depend on the order in which the members are declared: press_ and body_ need
// face_, and tint_ needs body_. A bare button still makes its body, hidden, so that tint_ always
// refers to a real gradient and SetTone works for every shape.
Button::Button(Shape shape, Tone tone)
    : shape_(shape),
      control_(With<ui::Button>()),
      group_(With<ui::Group>()),
      face_(ui::AddBox(this, "face")),
      press_(With<UIButtonScale>(face_.GetNode())),
      body_(AddBody(face_, shape, "body").Show(shape != Shape::Bare)),
      tint_(body_.With<ui::Gradient>(tone.top, tone.bottom)) {
  press_.pressedUnifiedScale = kPressedScale;
  if (shape != Shape::Bare) {
    ui::AddImage(face_, "trim", shape == Shape::Round ? "round_button_trim" : "button_trim")
        .Stretch();
  }
}

Button& Button::Term(std::string key) {
  Label().Term(std::move(key));
  return *this;
}

Button& Button::Text(std::string text) {
  Label().SetText(std::move(text));
  return *this;
}

Button& Button::Icon(ui::Sprite sprite) {
  IconImage().SetSprite(std::move(sprite));
  return *this;
}

// Takes the button's width at the time of the call, so the size must be set first.
Button& Button::Caption(std::string key) {
  ui::AddLabel(face_, "caption", kCaptionText)
      .Term(std::move(key))
      .SingleLine()
      .Size(GetBox().Width(), 56)
      .At(ui::kBottom, 0, -2);
  return *this;
}

Button& Button::LabelName(std::string name) {
  Label().GetNode().SetName(std::move(name));
  return *this;
}

Button& Button::OnClick(Lifetime owner, Action action) {
  control_.Clicked.Subscribe(std::move(owner), std::move(action));
  return *this;
}

UIButtonNotification& Button::Notification(Tone pulse) {
  // A button has one notification at most. A later call returns the first one and ignores the new
  // colours.
  if (auto* existing = GetNode().Get<UIButtonNotification>()) {
    return *existing;
  }
  ui::Image& highlight = AddBody(face_, shape_, "highlight");
  // Placed just after the body among the siblings, which keeps the pulse below the trim, the icon
  // and the label.
  highlight.GetNode().SetSiblingIndex(body_.GetNode().SiblingIndex() + 1);
  auto& badge = ui::AddGroup(face_, "indicator").Size(76).At(ui::kTopRight, -14, -12);
  auto& mark = ui::AddImage(badge, "mark", "alert").Stretch();
  return With<UIButtonNotification>(highlight.With<ui::Gradient>(pulse.top, pulse.bottom),
                                    UIButtonNotification::Indicator{&badge, &mark.GetNode()});
}

UIButtonVcAmountListener& Button::AddPriceListener(VirtualCurrencyType currency) {
  return With<UIButtonVcAmountListener>(currency, tint_);
}

// Only the first call creates and arranges. Insets or sizes set by hand afterwards last until the
// icon is first made.
ui::Label& Button::Label() {
  if (!label_) {
    label_ = &ui::AddLabel(face_, "label", kButtonText).SingleLine();
    Arrange();
  }
  return *label_;
}

ui::Image& Button::IconImage() {
  if (!icon_) {
    icon_ = &ui::AddImage(face_, "icon", {}).KeepAspect();
    Arrange();
  }
  return *icon_;
}

void Button::Arrange() {
  const float lip = shape_ == Shape::Bare ? 0 : kLip;
  const float side = (GetBox().Height() - lip) * 0.72f;
  if (label_) {
    label_->Inset(kSidePadding + (icon_ ? side + 8 : 0), 8, kSidePadding, 8 + lip);
  }
  if (icon_ && label_) {
    icon_->Size(side).At(ui::kMiddleLeft, kSidePadding + side / 2, lip / 2 - 2);
  } else if (icon_) {
    // Alone, the icon is centred and raised by 5 to sit in the middle of the face above the lip.
    icon_->Size(side).At(0, lip / 2 - 3);
  }
}

Button& AddButton(ui::NodeRef parent, std::string name, Tone tone) {
  return ui::AddBox(parent, std::move(name))
      .Size(kButtonWidth, kButtonHeight)
      .With<Button>(Button::Shape::Box, tone);
}

Button& AddRoundButton(ui::NodeRef parent, std::string name, ui::Sprite icon, Tone tone,
                       float side) {
  return ui::AddBox(parent, std::move(name))
      .Size(side)
      .With<Button>(Button::Shape::Round, tone)
      .Icon(std::move(icon));
}

Button& AddTileButton(ui::NodeRef parent, std::string name, ui::Sprite icon, Tone tone,
                      float side) {
  Button& button = AddButton(parent, std::move(name), tone).Size(side).Icon(std::move(icon));
  // Overrides the arranged size: a side of 232 gives 180.96 instead of 155.52. Adding a label to
  // the tile later would bring the smaller size back.
  button.IconImage().Size(side * 0.78f);
  return button;
}

Button& AddBareButton(ui::NodeRef parent, std::string name) {
  return ui::AddBox(parent, std::move(name))
      .Size(kButtonWidth, kSmallButtonHeight)
      .With<Button>(Button::Shape::Bare, kGrey);
}

UIButtonTab& AddTab(ui::NodeRef parent, std::string name, std::string term) {
  auto& button = ui::AddButton(parent, std::move(name)).Size(200, 104);
  button.With<UIButtonScale>(button.GetNode()).pressedUnifiedScale = kPressedScale;
  ui::AddImage(button, "ground", "rounded").Tint(kInk.WithAlpha(0.55f)).Inset(-5);
  auto& fill = ui::AddImage(button, "imageFill", "rounded").Inset(2);
  auto& border = ui::AddImage(button, "imageBorder", "rounded_frame").DetailScale(0.85f).Stretch();
  auto& label = ui::AddLabel(button, "textTab", Lettering(44)).Term(std::move(term)).SingleLine();
  return button.With<UIButtonTab>(SelectionLook{&border, &fill, &label.Inset(12, 0)});
}

ui::Toggle& AddSwitch(ui::NodeRef parent, std::string name) {
  constexpr float kTravel = 42;
  auto& box = ui::AddBox(parent, std::move(name)).Size(180, 100);
  ui::AddImage(box, "imageBg", "bar_track").DetailScale(1.3f).Inset(0, 8);
  auto& thumb = ui::AddImage(box, "imageThumb", "round_button").Size(96);
  ui::AddImage(thumb, "trim", "round_button_trim").Stretch();
  return AddToggle(box, thumb, UIButtonToggle::AnimationType::Slide, kTravel);
}

ui::Toggle& AddRadioMark(ui::NodeRef parent, std::string name) {
  auto& box = ui::AddBox(parent, std::move(name)).Size(100);
  ui::AddImage(box, "imageBg", "circle").Tint(kInk).Size(76);
  auto& thumb = ui::AddImage(box, "imageThumb", "circle").Shaded(kYellow.top, kYellow.bottom);
  // The thumb of 54 on a disc of 76 leaves a dark rim of 11 all round. It stays centred, so its
  // travel is 0.
  return AddToggle(box, thumb.Size(54), UIButtonToggle::AnimationType::Center, 0);
}

}  // namespace gb::theme
