#pragma once

#include "engine/ui/fwd.h"

namespace gb::ReviviZi {

/// A framed label that turns orange while it is selected: the fill does if there is one, else the
/// text.
struct SelectionLook {
  ui::Image* imageBorder = nullptr;
  ui::Image* imageFill = nullptr;
  ui::Label* text = nullptr;

  void Show(bool selected, bool useTween) const;
};

}  // namespace gb::ReviviZi
