#pragma once

#include "engine/ui/ui.h"
#include "interface/theme/style.h"
#include "interface/widgets/ui_button_notification.h"
#include "interface/widgets/ui_button_scale.h"
#include "interface/widgets/ui_button_tab.h"
#include "interface/widgets/ui_button_vc_amount_listener.h"

namespace gb::theme {

/// The game's button: a glossy face with a lip, which swells and clicks when pressed.
///
///     theme::AddButton(panel, "buttonClaim", theme::kGreen)
///         .At(0, -300).Term(ScriptTerms::Game::Claim).Icon("video").OnClick(this, [this] {...});
class Button final : public ui::Widget, public ui::Placeable<Button> {
 public:
  enum class Shape { Box, Round, Bare };

  Button(Shape shape, Tone tone);

  Button& Term(std::string key);
  Button& Text(std::string text);
  /// Left of the text, or in the middle if there is none. Give the size first.
  Button& Icon(ui::Sprite sprite);
  /// A term on the lower edge, for a button that shows only a picture.
  Button& Caption(std::string key);
  /// Names the node of the text after the field that its owner keeps it in.
  Button& LabelName(std::string name);
  Button& OnClick(Lifetime owner, Action action);

  void SetTone(Tone tone) { tint_.SetColors(tone.top, tone.bottom); }

  /// Made on first use: a pulse in those colours, and a badge at the corner.
  ReviviZi::UIButtonNotification& Notification(Tone pulse = kYellow);
  /// Greys the button while the price that it is given cannot be paid.
  ReviviZi::UIButtonVcAmountListener& AddPriceListener(VirtualCurrencyType currency);

  ui::Button& Control() const { return control_; }
  ReviviZi::UIButtonScale& Press() const { return press_; }
  ui::Group& Group() const { return group_; }
  ui::Gradient& Tint() const { return tint_; }
  /// What swells under the finger: the parent for anything else that the button shows.
  ui::Box& Face() const { return face_; }
  // Both are made on first use.
  ui::Label& Label();
  ui::Image& IconImage();

 private:
  void Arrange();

  Shape shape_;
  ui::Button& control_;
  ui::Group& group_;
  ui::Box& face_;
  ReviviZi::UIButtonScale& press_;
  ui::Image& body_;
  ui::Gradient& tint_;
  ui::Label* label_ = nullptr;
  ui::Image* icon_ = nullptr;
};

/// `kButtonWidth` by `kButtonHeight` until it is given a size.
Button& AddButton(ui::NodeRef parent, std::string name, Tone tone = kGreen);
Button& AddRoundButton(ui::NodeRef parent, std::string name, ui::Sprite icon, Tone tone = kBlue,
                       float side = kIconButtonSide);
/// A square one whose icon nearly fills it.
Button& AddTileButton(ui::NodeRef parent, std::string name, ui::Sprite icon, Tone tone, float side);
/// No face, only its text or whatever is put on it: "No, thanks".
Button& AddBareButton(ui::NodeRef parent, std::string name);

/// A tab that fits its width to the term. Its node has a `ui::Button`.
ReviviZi::UIButtonTab& AddTab(ui::NodeRef parent, std::string name, std::string term);
/// An on/off switch with a sliding thumb.
ui::Toggle& AddSwitch(ui::NodeRef parent, std::string name);
/// A round mark that is filled while it is on.
ui::Toggle& AddRadioMark(ui::NodeRef parent, std::string name);

}  // namespace gb::theme
