/*
 * Formats prices, checks whether the player can afford them and takes the payment. `CheckFunds`
 * takes nothing, and the two pay functions do not call it, so a caller has to check first.
 */
#include "screens/shop/price.h"

#include "game/progression/kilo_format.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/navigation/panels.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/text/script_localization.h"

namespace gb {

// Any currency other than gold gets the crystal sign.
std::string PriceText(std::int64_t amount, VirtualCurrencyType currency) {
  return KiloFormat(amount).append(currency == VirtualCurrencyType::Gold
                                       ? ProjectConstants::fontSpriteCoin
                                       : ProjectConstants::fontSpriteCrystal);
}

bool CheckFunds(int price, VirtualCurrencyType currency) {
  const ProgressionManager& progression = ProgressionManager::Instance();
  const bool isGold = currency == VirtualCurrencyType::Gold;
  // An exact match is enough: 100 gold covers a price of 100.
  if ((isGold ? progression.Gold() : progression.Crystals()) >= price) {
    return true;
  }
  Panels::notificationController->ShowNotificationMsg(
      isGold ? ScriptLocalization::Toasts::NotEnoughGold()
             : ScriptLocalization::Toasts::NotEnoughCrystals());
  return false;
}

void PayGold(int price) {
  // The subtraction is told to skip the save, unlike the one for crystals.
  ProgressionManager::Instance().SubtractGold(price, /*ignoreSave=*/true);
  Panels::vcCurrencyGold->Refresh(true);
}

void PayCrystals(int price) {
  ProgressionManager::Instance().SubtractCrystals(price);
  Panels::vcCurrencyCrystals->Refresh(true);
}

}  // namespace gb
