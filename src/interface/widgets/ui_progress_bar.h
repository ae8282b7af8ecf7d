#pragma once

#include "base/event.h"
#include "engine/tween/motion.h"
#include "engine/ui/slider.h"

namespace gb::ReviviZi {

/// A bar from 0 to 1 that empties when it starts.
class UIFillBar : public ui::Widget {
 public:
  explicit UIFillBar(ui::Box& fill)
      : fill_(fill), slider_(GetNode().Add<ui::Slider>().Fill(fill).DisplayOnly()) {}

  /// As it was set: only what is shown is clamped.
  float CurrentValue() const { return currentValue_; }
  virtual void SetCurrentValue(float value) {
    currentValue_ = value;
    slider_.SetValue(value);
  }

  Tweenable<float> Value() {
    return {this, [this] { return CurrentValue(); }, [this](float v) { SetCurrentValue(v); }};
  }

  /// The filled part, whose right edge moves with the value.
  ui::Box& Fill() const { return fill_; }

 protected:
  void OnStart() override { SetCurrentValue(0); }
  float MaxValue() const { return slider_.Max(); }

 private:
  ui::Box& fill_;
  ui::Slider& slider_;
  float currentValue_ = 0;
};

/// A bar that keeps the value it was given before it started.
class UIProgressBar : public UIFillBar, public ui::Placeable<UIProgressBar> {
 public:
  using UIFillBar::UIFillBar;

  void SetCurrentValue(float value) override {
    if (value > MaxValue()) {
      onProgressComplete.Raise();
    }
    UIFillBar::SetCurrentValue(value);
  }

  /// A value beyond the end is about to be set.
  Event<> onProgressComplete;

 private:
  void OnStart() override {}
};

}  // namespace gb::ReviviZi
