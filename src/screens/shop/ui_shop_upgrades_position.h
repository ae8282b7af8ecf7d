/*
 * Lays out the shop's upgrade boxes in two steps. The constructor makes four of them 276 units
 * apart, centred on the box, and binds the reference members. OnStart then reads the remote flag
 * and, if it is set, hides the fourth and spreads the other three.
 */
#pragma once

#include "game/remote/remote_parameters.h"
#include "screens/shop/ui_shop_upgrade.h"

namespace gb {

/// The four upgrades side by side, or three where the remote configuration withdraws one.
class UIShopUpgradesPosition final : public ui::Widget {
 public:
  explicit UIShopUpgradesPosition(UIScreenShop& shop)
      : conatinerUpgradeSpeed_(Add(shop, "conatinerUpgradeSpeed", UpgradeType::Speed, -414)),
        conatinerUpgradePower_(Add(shop, "conatinerUpgradePower", UpgradeType::Damage, -138)),
        conatinerUpgradeGold_(Add(shop, "conatinerUpgradeGold", UpgradeType::Gold, 138)),
        conatinerUpgradeMultiple_(
            Add(shop, "conatinerUpgradeMultiple", UpgradeType::MultipleShred, 414)) {}

 private:
  static constexpr float kY = -255;

  // Runs while the members are still being initialised, so it relies on the widget base and its
  // arguments, not on the other boxes.
  UIShopUpgrade& Add(UIScreenShop& shop, const char* name, UpgradeType type, float x) {
    return ui::AddBox(this, name).With<UIShopUpgrade>(shop, type).At(ui::kTop, x, kY);
  }

  void OnStart() override {
    if (RemoteParameters::GetParameter("multipleShredDisabled", false)) {
      conatinerUpgradeMultiple_.Hide();
      // Three boxes at a pitch of 306 are centred again, since the middle one moves from -138 to
      // 0.
      conatinerUpgradeSpeed_.At(ui::kTop, -306, kY);
      conatinerUpgradePower_.At(ui::kTop, 0, kY);
      conatinerUpgradeGold_.At(ui::kTop, 306, kY);
    }
  }

  UIShopUpgrade& conatinerUpgradeSpeed_;
  UIShopUpgrade& conatinerUpgradePower_;
  UIShopUpgrade& conatinerUpgradeGold_;
  UIShopUpgrade& conatinerUpgradeMultiple_;
};

}  // namespace gb
