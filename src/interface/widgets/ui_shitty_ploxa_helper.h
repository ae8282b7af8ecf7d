#pragma once

#include "engine/ui/box.h"

namespace gb::ReviviZi {

/// Marks the place of the cross-promotion square on the game screen.
class UIShittyPloxaHelper : public ui::Widget {
 public:
  ui::Box& RtShittyPloxaReferencePoint() const { return GetBox(); }
};

}  // namespace gb::ReviviZi
