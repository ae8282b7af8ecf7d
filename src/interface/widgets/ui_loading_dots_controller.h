#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb::ReviviZi {

using UILoadingDot = ui::Image;

/// A row of dots that pop up one after another and vanish again, round and round.
class UILoadingDotsController : public ui::Widget, public ui::Placeable<UILoadingDotsController> {
 public:
  /// Makes the dots, centred on its own node.
  explicit UILoadingDotsController(int count = 3, float dotSide = 36);

  void Prepare();
  /// Ignored while they run.
  void StartLoading();
  void CancelLoading();

  float durationDotShow = 0.25f;
  float durationDotHide = 0.15f;
  Ease easeDotShow = Ease::OutBack;
  Ease easeDotHide = Ease::InOutSine;
  float offsetDotShow = 0.15f;
  float offsetDotHide = 0.08f;

 private:
  void OnEnable() override { Prepare(); }
  void OnDisable() override { CancelLoading(); }
  void OnUpdate() override;
  void HideLoading();

  std::vector<UILoadingDot*> loadingDots_;
  Handle<Tween> loop_;
};

}  // namespace gb::ReviviZi
