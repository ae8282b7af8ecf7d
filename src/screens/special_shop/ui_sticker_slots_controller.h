#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace gb {

class UIStickerSlot;

/// A mark for each of the machine's sticker places, filled while the place is taken.
class UIStickerSlotsController final : public ui::Widget {
 public:
  UIStickerSlotsController();

  /// Follows the machine, at once or with a short animation.
  void SetSlots(bool isInitialSet);

 private:
  std::vector<UIStickerSlot*> stickerSlots_;
};

}  // namespace gb
