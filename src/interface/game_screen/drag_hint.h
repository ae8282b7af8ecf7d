#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

/// The hand that shows a new player how to feed the machine, and the words on the hopper's wall.
class DragHint : public ui::Widget {
 public:
  DragHint();

  /// Runs until it is disabled.
  void ActivateTutorialDrag();
  void DisableTutorialDrag();

 private:
  void OnUpdate() override;
  void PrepareTutorialDrag();
  void WriteText();
  void FadeOut();

  ui::Label& textShredder_;
  ui::Box& containerTutorialDrag_;
  ui::Image& imageTutorialDrag_;
};

}  // namespace gb
