/*
 * Keeps rewards in the save until they have been handed out, and offers them again on a timer.
 * Other code records a debt here; Offer looks twice a second for one that is still open, and deals
 * with one at a time. The debts live only under their save keys, so they are the same after a
 * restart.
 */
#include "game/progression/owed_rewards.h"

#include <algorithm>

#include "base/number.h"
#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/progression/progression_manager.h"
#include "game/save/save_data_manager.h"

namespace gb {
namespace {

constexpr std::string_view kOfferCall = "OfferOwedRewards";
constexpr double kOfferInterval = 0.5;
// Also the default when the key is missing, so a new save owes nothing.
constexpr int kNoPrize = -1;

}  // namespace

int OwedGold::Amount() const {
  return SaveDataManager::GetInt(key);
}

void OwedGold::Add(int amount) const {
  // A negative amount counts as zero and so cannot shrink the debt, and a huge sum stops at the
  // limit of int.
  SaveDataManager::SetInt(key, SaturatingAdd(Amount(), std::max(amount, 0)));
  SaveDataManager::Save();
}

void OwedGold::Take(int amount) const {
  // Stops at zero: taking 50 from 30 leaves nothing owed.
  SaveDataManager::SetInt(key, std::max(SaturatingSubtract(Amount(), amount), 0));
}

void OwedRewardsOffer::OweGiftsPrize(int itemId) {
  SaveDataManager::SetInt(SaveKeys::kGiftsMainPrize, itemId);
  SaveDataManager::Save();
}

bool OwedRewardsOffer::UnlockGiftsPrize() {
  const int itemId = SaveDataManager::GetInt(SaveKeys::kGiftsMainPrize, kNoPrize);
  if (itemId == kNoPrize) {
    return false;
  }
  // Cleared first, so that the unlock's own save holds both.
  SaveDataManager::SetInt(SaveKeys::kGiftsMainPrize, kNoPrize);
  ProgressionManager& progression = ProgressionManager::Instance();
  const std::vector<int>& unlocked = progression.UnlockedElements();
  if (std::ranges::find(unlocked, itemId) == unlocked.end()) {
    progression.UnlockElement(itemId, true, false);
    return true;
  }
  // No unlock follows for an object that the player already has, so the cleared debt needs a save
  // of its own.
  SaveDataManager::Save();
  return false;
}

void OwedRewardsOffer::OweUnlockedItemPopup(int itemId) {
  SaveDataManager::SetInt(SaveKeys::kSlotsItemUnseen, itemId);
}

void OwedRewardsOffer::UnlockedItemPopupShown(int itemId) {
  // The ids are compared because the popup of some other object must not settle this debt.
  if (SaveDataManager::GetInt(SaveKeys::kSlotsItemUnseen, kNoPrize) == itemId) {
    SaveDataManager::SetInt(SaveKeys::kSlotsItemUnseen, kNoPrize);
    SaveDataManager::Save();
  }
}

void OwedRewardsOffer::OnStart() {
  CallEvery(kOfferCall, kOfferInterval, kOfferInterval, [this] { Offer(); });
}

void OwedRewardsOffer::Offer() {
  // An open popup also ends the call here, so the same offer is not repeated while its popup is
  // up.
  if (!GamePorts::navigation->IsOnGameScreen() ||
      GameManager::Instance().CurrentGameMode() != GameMode::Standard) {
    return;
  }
  if (SaveDataManager::GetInt(SaveKeys::kGiftsMainPrize, kNoPrize) != kNoPrize) {
    UnlockGiftsPrize();
    return;
  }
  if (const int unseen = SaveDataManager::GetInt(SaveKeys::kSlotsItemUnseen, kNoPrize);
      unseen != kNoPrize) {
    GamePorts::unlockedItem->SetupUnlockedItem(unseen);
    GamePorts::navigation->ShowPopup(PopupId::UnlockedItem);
    return;
  }
  // In order of priority. Showing a popup does not reduce the debt, so it comes back at a later
  // tick until Take has brought it to zero.
  for (const auto& [owed, popup] : {std::pair(OwedRewards::kLevelUp, PopupId::LevelUp),
                                    {OwedRewards::kDiamond, PopupId::DiamondReward},
                                    {OwedRewards::kFloatingGift, PopupId::FloatingGift}}) {
    if (owed.Amount() > 0) {
      GamePorts::navigation->ShowPopup(popup);
      return;
    }
  }
}

}  // namespace gb
