#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace gb::ReviviZi {

/// The thumb of an on/off switch. It follows its toggle.
class UIButtonToggle : public Component {
 public:
  enum class AnimationType {
    /// Grows from nothing in the middle.
    Center,
    /// Slides between the two ends.
    Slide,
  };

  UIButtonToggle(ui::Toggle& toggle, ui::Image& imageThumb, AnimationType type,
                 float slideInitialHorizPos);

  void Activate(bool ignoreTween) { Show(true, ignoreTween); }
  void Deactivate(bool ignoreTween) { Show(false, ignoreTween); }

 private:
  void OnEnable() override;
  void Show(bool on, bool ignoreTween);
  void Grow(bool on, bool ignoreTween);
  void Slide(bool on, bool ignoreTween);

  ui::Toggle& toggle_;
  ui::Image& imageThumb_;
  AnimationType currentAnimationType_;
  float travel_;
};

}  // namespace gb::ReviviZi
