#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

/// A plate in the banner's strip at the foot of every screen for as long as the device's saves
/// fail: that progress is not being saved, why, and in which folder. The banner gives way to it
/// meanwhile. It takes no taps, and goes with the first save that works.
class UISaveWarning : public ui::Widget {
 public:
  UISaveWarning();

 private:
  void Refresh();

  ui::Group& containerSaveWarning_;
  ui::Box& plate_;
  ui::Label& textTitle_;
  ui::Label& textReason_;
  bool holdsBannerBack_ = false;
};

}  // namespace gb
