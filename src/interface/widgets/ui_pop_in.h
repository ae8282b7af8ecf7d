#pragma once

#include <optional>

#include "engine/tween/motion.h"
#include "engine/tween/sequence.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "game/project_constants.h"

namespace gb::ReviviZi {

/// The way that widgets come and go: hidden, they are small, clear and out of the pointer's reach.
class UIPopIn : public ui::Widget {
 public:
  /// The anchored positions along one axis (0 for x, 1 for y) that it slides between.
  struct Slide {
    int axis = 0;
    float hidden = 0;
    float shown = 0;
    /// If it does not leave to where it came from.
    std::optional<float> exit;
  };

  /// Starts hidden.
  explicit UIPopIn(std::optional<Slide> way = std::nullopt,
                   float hiddenScale = ProjectConstants::scaleButtonInitial.x,
                   float shownScale = 1);

  /// At once.
  void Set(bool shown);
  // Each ends the move before it. The result may be joined to a sequence.
  Sequence& TweenIn();
  Sequence& TweenOut();

  std::optional<Slide> slide;

 private:
  Tweenable<float> Position();

  ui::Group& group_;
  float hiddenScale_;
  float shownScale_;
  LifetimeScope moves_;
};

}  // namespace gb::ReviviZi
