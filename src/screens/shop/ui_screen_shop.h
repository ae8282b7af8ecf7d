#pragma once

#include "base/event.h"
#include "game/ports/game_ports.h"
#include "screens/shop/shop_screen.h"
#include "screens/shop/upgrade_terms.h"

namespace gb {

class UIShopScroll;

/// The gold shop: objects to shred, a free one now and then, and the machine's upgrades.
class UIScreenShop final : public ShopScreen, public ShopPort {
 public:
  UIScreenShop();

  void AnimateInFinished() override;
  /// Refused while the tutorial waits for an unlock.
  void GoBack(bool ignoreAnimations) override;
  void RefreshPrices(std::span<const ShreddableElementDataPtr>) override { RefreshObjects(); }

  /// Draws anew which upgrade, if any, is to be had for a video.
  void RefreshUpgradeVideo();
  bool CheckUpgradeVideoAd(UpgradeType upgradeType) const;
  void SetupAllItemsValue() const;
  bool IsInTutorial() const;

  /// An upgrade was paid with a video, and the offer has been drawn again.
  Event<UpgradeType> onShredderUpgradeVideoAd;

 private:
  void OnEnable() override { RefreshUpgradeVideo(); }
  void OnStart() override { ResizeToSafeArea(); }
  void PrepareOpening() override;
  void GoToGame() override { GoBack(true); }
  void ResizeToSafeArea();
  void SetTutorial() const;

  UIShopScroll& shopScroll_;
  ui::Box* containerTabUpgrades_;
  std::optional<UpgradeType> upgradeModeVideoAd_;
};

}  // namespace gb
