#pragma once

#include <optional>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/progression/shop_state.h"

namespace gb::ReviviZi {

/// Greys a price button while the player cannot pay.
class UIButtonVcAmountListener : public Component {
 public:
  UIButtonVcAmountListener(VirtualCurrencyType virtualCurrencyType, ui::Gradient& gradientButtonBg)
      : virtualCurrencyType_(virtualCurrencyType), gradientButtonBg_(gradientButtonBg) {}

  /// The first call takes the background's colours as those of an affordable price.
  void SetupVcNeeded(int vcNeeded);
  void RefreshButton();

 private:
  void OnEnable() override;
  void OnDisable() override { subscription_.Reset(); }
  void Recolor(Color first, Color second);

  VirtualCurrencyType virtualCurrencyType_;
  ui::Gradient& gradientButtonBg_;
  Color colorOriginal1_;
  Color colorOriginal2_;
  std::optional<int> vcNeeded_;
  LifetimeScope subscription_;
};

}  // namespace gb::ReviviZi
