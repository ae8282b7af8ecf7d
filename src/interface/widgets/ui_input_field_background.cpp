/*
 * Fits the width of a frame to a text field's content and shows whether the field is being edited.
 * Changes of the text arrive by events, but the editing state is polled in `OnUpdate`.
 */
#include "interface/widgets/ui_input_field_background.h"

#include <algorithm>

#include "engine/ui/ui.h"

namespace gb::ReviviZi {

UIInputFieldBackground::UIInputFieldBackground(ui::TextInput& inputField,
                                               ui::Label& textPlaceholder, SelectionLook look)
    : inputField_(inputField), textPlaceholder_(textPlaceholder), look_(look) {
  const auto refit = [this](const std::string&) { Setup(); };
  inputField.Changed.Subscribe(this, refit);
  inputField.EditEnded.Subscribe(this, refit);
}

void UIInputFieldBackground::Setup() {
  // For a text of one character or none, the frame fits the placeholder.
  ui::Label& measured = look_.text->CharacterCount() > 1 ? *look_.text : textPlaceholder_;
  const float wanted = measured.PreferredSize().x + additionalWidth;
  // With the default limits, a preferred width of 100 gives 200, 400 gives 450 and 980 gives 1000.
  const float width = std::max(minimalWidth, std::min(wanted, maximalWidth));
  KillTweensOf(this);
  if (useTween) {
    NewSequence(this).Join(ui::WidthTo(this, width, tweenDuration, Ease::InOutSine));
  } else {
    GetBox().SetWidth(width);
  }
}

void UIInputFieldBackground::OnUpdate() {
  // Acts only on a change, so the look is not shown anew at every update.
  if (selected_ != inputField_.IsEditing()) {
    selected_ = !selected_;
    look_.Show(selected_, true);
  }
}

}  // namespace gb::ReviviZi
