#pragma once

#include <optional>

#include "interface/theme/theme.h"
#include "screens/shop/upgrade_terms.h"

namespace gb {

class UIScreenShop;

/// The tile of one upgrade: the level that the next purchase reaches, its gain and its price.
class UIShopUpgrade final : public ui::Widget, public ui::Placeable<UIShopUpgrade> {
 public:
  using UpgradeType = gb::UpgradeType;

  UIShopUpgrade(UIScreenShop& shop, UpgradeType type);

  void TryToUpgrade();
  void TryToUpgradeVideoAd();

 private:
  void OnEnable() override { SetUpgrade(); }

  bool IsOneTimePurchase() const { return currentUpgradeType_ == UpgradeType::MultipleShred; }
  void BuildFoot();
  void SetUpgrade();
  void SetLevelledUpgrade();
  void SetUpgradeButton();
  void Upgrade();
  void OnVideoSuccess();
  void UpgradeEffect();

  UIScreenShop& shop_;
  UpgradeType currentUpgradeType_;
  /// Empty once there is nothing more to buy.
  std::optional<int> price_;

  ui::Label* textHeaderUpgrade_;
  ui::Label* textCurrentLevel_ = nullptr;
  theme::Button* buttonUpgrade_;
  ReviviZi::UIButtonVcAmountListener* buttonVcAmountListener_;
  theme::Button* buttonUpgradeVideoAd_;
  ui::Image* containerUpgraded_;
  ui::Gradient* gradientEffectUpgrade_;
};

}  // namespace gb
