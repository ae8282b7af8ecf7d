#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

/// Bulbs along the edge of its box, with a light that runs round them.
class ChasingLights final : public ui::Widget {
 public:
  /// That many bulbs on each long and on each short side, clear of the corners.
  ChasingLights(int across, int down);

  void SetRacing(bool racing) { isRacing_ = racing; }

 private:
  void OnUpdate() override;
  void AddSide(Vec2 from, Vec2 to, int count);

  std::vector<ui::Image*> lights_;
  float phase_ = 0;
  bool isRacing_ = false;
};

}  // namespace gb
