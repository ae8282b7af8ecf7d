#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "interface/widgets/selection_look.h"

namespace gb::ReviviZi {

/// The frame of a text field: it grows with the text, and is selected while the field is edited.
class UIInputFieldBackground : public ui::Widget, public ui::Placeable<UIInputFieldBackground> {
 public:
  UIInputFieldBackground(ui::TextInput& inputField, ui::Label& textPlaceholder, SelectionLook look);

  ui::TextInput& InputField() const { return inputField_; }

  /// Fits the frame to the text. Needed only after the field was set without notifying.
  void Setup();
  void Activate(bool useTween) { look_.Show(true, useTween); }
  void Deactivate(bool useTween) { look_.Show(false, useTween); }

  float minimalWidth = 200;
  /// A longer text shrinks.
  float maximalWidth = 1000;
  float additionalWidth = 50;
  float tweenDuration = 0.1f;
  bool useTween = true;

 private:
  void OnEnable() override { Setup(); }
  void OnUpdate() override;

  ui::TextInput& inputField_;
  ui::Label& textPlaceholder_;
  SelectionLook look_;
  bool selected_ = false;
};

}  // namespace gb::ReviviZi
