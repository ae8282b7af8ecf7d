/*
 * Edits one line of text by rebuilding it: during an edit each frame reads the keys, alters the
 * end of the kept UTF-8 text and passes the whole through SetText, which filters it, trims it and
 * raises Changed. The caret is placed after that, from the label's layout. BeginEdit and EndEdit
 * also call SetText, with the text as it is, to refresh the placeholder, which depends on the edit
 * as well as on the text.
 */
#include "engine/ui/text_input.h"

#include <cmath>
#include <utility>

#include "base/clock.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gb::ui {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 0.08f;

}  // namespace

TextInput::TextInput(Label& label, Label* placeholder, int characterLimit)
    : label_(label.Plain().SingleLine()),
      placeholder_(placeholder),
      caret_(AddFill(label, "caret").Hide()),
      characterLimit_(characterLimit) {
  SetText("", false);
}

void TextInput::SetText(std::string_view text, bool notify) {
  std::u32string characters = DecodeUtf8(text);
  // Filtering and trimming work on code points, so the limit cannot cut a UTF-8 sequence in two.
  // With a limit of 3, "a", a tab and "bcd" become "abc".
  std::erase_if(characters, [](char32_t code) { return code < ' ' || code == 0x7F; });
  const std::string accepted = EncodeUtf8(characters.substr(0, characterLimit_));
  const bool changed = std::exchange(text_, accepted) != accepted;
  label_.SetText(accepted);
  if (placeholder_) {
    placeholder_->Show(accepted.empty() && !editing_);
  }
  if (changed && notify) {
    Changed.Raise(accepted);
  }
}

void TextInput::BeginEdit() {
  if (editing_ || !IsInteractable() || !IsActiveAndEnabled()) {
    return;
  }
  editing_ = true;
  blinkTime_ = 0;
  SetText(text_);
}

void TextInput::EndEdit() {
  // The flag is cleared before anything is raised, so a handler that calls EndEdit again, or
  // disables the control, returns here.
  if (!std::exchange(editing_, false)) {
    return;
  }
  caret_.Hide();
  SetText(text_);
  EditEnded.Raise(std::string(text_));
}

void TextInput::OnUpdate() {
  if (!editing_) {
    return;
  }
  blinkTime_ += Clock::DeltaTime();
  ReadKeys();
  PlaceCaret();
  const Input& input = Input::Current();
  const bool pressedElsewhere = input.PointerPressed() && !GetBox().LocalRect().Contains(ToLocal(
                                                              GetNode(), input.PointerPosition()));
  // Checked last, so that what was typed in the closing frame is kept and EndEdit hides the caret
  // that PlaceCaret may just have shown.
  if (pressedElsewhere || input.KeyPressed(Key::Enter)) {
    EndEdit();
  }
}

void TextInput::ReadKeys() {
  const Input& input = Input::Current();
  const bool erase = input.KeyPressed(Key::Backspace);
  if (!erase && input.TypedText().empty()) {
    return;
  }
  std::u32string characters = DecodeUtf8(text_);
  // Backspace takes effect before the text typed in the same frame: "ab" with Backspace and "c"
  // gives "ac". It removes one code point, so a separate combining mark goes before its letter.
  if (erase && !characters.empty()) {
    characters.pop_back();
  }
  blinkTime_ = 0;
  SetText(EncodeUtf8(characters) + input.TypedText());
}

void TextInput::PlaceCaret() {
  const TextLayout& layout = label_.Layout();
  const float em = layout.fontSize;
  // The caret shows in the first half of each period: at 0.3 s it is visible, at 1.7 s hidden.
  // ReadKeys resets the time, which keeps it visible while keys arrive.
  caret_.Tint(label_.GetColor())
      .At(kBottomLeft, layout.caret.x + kCaretWidth * em, layout.caret.y + kCapHeight * em / 2)
      .Size(kCaretWidth * em, em)
      .Show(editing_ && std::fmod(blinkTime_, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace gb::ui
