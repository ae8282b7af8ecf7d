#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace gb::ui {

/// Shows the frame rate, the last frames' times as bars, the memory in use and what drawing costs.
/// It lies over every other canvas and takes no taps; switch its node on and off.
class PerformanceOverlay final : public Component {
 public:
  PerformanceOverlay();

 private:
  static constexpr int kBars = 40;

  void OnUpdate() override;
  void ShowFrame(float seconds);
  void ShowFigures();

  Label* textRate_;
  Label* textDetails_;
  std::array<Image*, kBars> bars_;
  size_t nextBar_ = 0;
  /// Since the figures were last shown.
  int frames_ = 0;
  float seconds_ = 0;
};

}  // namespace gb::ui
