#pragma once

#include <string>

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

/// A plate in the banner's strip at the foot of every screen for as long as the device's saves
/// fail: that progress is not being saved, why, and in which folder; taller where the screen is too
/// narrow for its words. The banner gives way to it meanwhile. It takes no taps, and goes with the
/// first save that works.
class UISaveWarning : public ui::Widget {
 public:
  UISaveWarning();

 private:
  void OnLateUpdate() override;
  void Refresh();
  /// Gives the body all the lines it needs at a readable size.
  void FitPlate();

  ui::Group& containerSaveWarning_;
  ui::Box& plate_;
  ui::Label& textTitle_;
  ui::Label& textReason_;
  bool holdsBannerBack_ = false;
  /// What the plate was last fitted to.
  float fittedWidth_ = 0;
  std::string fittedText_;
};

}  // namespace gb
