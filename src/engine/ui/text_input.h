#pragma once

#include <string>

#include "engine/ui/control.h"

namespace gb::ui {

class Image;
class Label;

/// One line of typed text, edited at its end. A click starts the edit; Enter, a press elsewhere or
/// being disabled ends it.
class TextInput final : public Control, public Placeable<TextInput> {
 public:
  /// The text is shown plainly in `label`; `placeholder`, if any, shows while there is none.
  TextInput(Label& label, Label* placeholder, int characterLimit);

  const std::string& Text() const { return text_; }
  /// Drops control characters and what is over the limit.
  void SetText(std::string_view text, bool notify = true);

  bool IsEditing() const { return editing_; }
  void BeginEdit();
  void EndEdit();

  Event<const std::string&> Changed;
  Event<const std::string&> EditEnded;

 private:
  void OnClick(const PointerEvent&) override { BeginEdit(); }
  void OnDisable() override { EndEdit(); }
  void OnUpdate() override;
  void ReadKeys();
  void PlaceCaret();

  Label& label_;
  Label* placeholder_;
  Image& caret_;
  size_t characterLimit_;
  std::string text_;
  bool editing_ = false;
  float blinkTime_ = 0;
};

}  // namespace gb::ui
