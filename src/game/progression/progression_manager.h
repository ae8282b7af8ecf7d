#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/progression/shop_state.h"
#include "game/save/save_keys.h"
#include "game/timers/countdown.h"

namespace gb {

/// The one owner of the player's economy: currencies, upgrades, level, unlocks and the timed gold
/// bonus. Every change is saved at once. Nothing here checks a price: the shops do. No balance goes
/// below zero, and a negative amount to add or to spend is refused.
class ProgressionManager : public Component, public SceneInstance<ProgressionManager> {
 public:
  static constexpr int keysNeededToOpenGifts = 3;
  static_assert(SaveKeys::kKeys.range.max == keysNeededToOpenGifts);

  /// Every second of the gold bonus: the time left, and that as a share of the full duration.
  static inline Event<TimeSpan, float> OnBonusTimeChange;
  static inline Event<> OnBonusFinish;
  /// The saved gold bonus has been loaded.
  static inline Event<> OnTimeLoaded;
  static inline Event<float> OnLevelProgressChange;
  static inline Event<int> OnLevelChange;
  static inline Event<> OnUnlockElement;

  Event<> onGoldAmountChange;
  Event<> onCrystalAmountChange;
  Event<> onKeysAmountChange;
  Event<> onCanBuyShopItem;
  Event<> onCanBuySpecialShopItem;

  /// Loads the save. The catalogue must have been read.
  void Init();

  // Currencies.

  std::int64_t Gold() const { return gold_; }
  /// Adds the amount and the gold upgrade's share on top of it.
  void AddGold(int goldToAdd, bool ignoreSave = false);
  void SubtractGold(int goldToSubtract, bool ignoreSave = false);
  void SetGold(std::int64_t value, bool ignoreSave = false);
  /// What `AddGold` would add.
  std::int64_t GetGoldWithBonus(int goldToAdd) const;
  /// The size of the last addition or subtraction.
  int GoldAmountToChangeBy() const { return goldAmountToChangeBy_; }
  /// What one tap on the gold counter pays.
  int GoldTouchIncrementValue() const;

  int Crystals() const { return crystals_; }
  void AddCrystals(int amount);
  void SubtractCrystals(int amount);
  void SetCrystals(int value);
  int CrystalsAmountToChangeBy() const { return crystalsAmountToChangeBy_; }

  int Keys() const { return keys_; }
  void AddKeys(int amount);
  void SubtractKeys(int amount, bool ignoreSave = false);
  void SetKeys(int value, bool ignoreSave = false);

  // Upgrades.

  int UpgradeDamageLevel() const { return upgradeDamage_; }
  int UpgradeSpeedLevel() const { return upgradeSpeed_; }
  int UpgradeGoldLevel() const { return upgradeGold_; }
  int UpgradeMultipleShredLevel() const { return upgradeMultipleShred_; }
  void UpgradeDamage(bool ignoreSfx = false);
  void UpgradeSpeed(bool ignoreSfx = false);
  void UpgradeGold(bool ignoreSfx = false);
  void UpgradeMultipleShred();

  /// The gain of one level, as a share.
  static float GetDamageBonusUpgradeValue();
  static float GetSpeedBonusUpgradeValue();
  static float GetGoldBonusUpgradeValue();
  /// The gain of all levels bought, as a share.
  float GetUpgradeDamagePercent() const;
  float GetUpgradeSpeedPercent() const;
  float GetUpgradeGoldPercent() const;

  // The player's level, counted from 0.

  int Level() const { return level_; }
  int ShreddedItemsCurrentLevel() const { return shreddedItemsCurrentLevel_; }
  float GetLevelProgress() const;
  void OnItemShreddedForLevel();
  /// Also owes the level's gold to the level-up popup.
  void IncreaseLevel();
  /// What reaching a level pays before the gold upgrade.
  static int LevelUpGold();

  // Objects.

  /// The base objects, the prizes and then the special shop's, each in the order of their ids.
  const std::vector<ShreddableElementDataPtr>& ShreddableElementsData() const { return elements_; }
  const std::vector<int>& UnlockedElements() const { return unlockedElements_; }
  /// Each of these three may be null.
  const ShreddableElementDataPtr& LastUnlockedItem() const { return lastUnlockedItem_; }
  const ShreddableElementDataPtr& NextItemToUnlock() const { return nextItemToUnlock_; }
  const ShreddableElementDataPtr& EpicItemToUnlock() const { return epicItemToUnlock_; }
  void UnlockElement(int id, bool showPopup, bool rateMeExcluded);
  void SetupUnlockedElements();
  void SetupShreddableElementsData();

  // Cosmetics. The lists are in the order of the ids, and unlocking marks the entry.

  const std::vector<CustomizableElementDataPtr>& CustomizableGearsData() const { return gears_; }
  const std::vector<CustomizableElementDataPtr>& CustomizableStickersData() const {
    return stickers_;
  }
  const std::vector<CustomizableElementDataPtr>& CustomizableColorsData() const { return colors_; }
  void UnlockGear(int id);
  void UnlockSticker(int id);
  void UnlockShredderColor(int id);

  // What the player can afford, as of the last check.

  bool CanBuyShopItem() const { return canBuyShopItem_; }
  bool CanBuySpecialShopItem() const { return canBuySpecialShopItem_; }
  /// Also begins the unlock tutorial, the first time an object is affordable.
  void CheckIfCanAffordShopItems(bool invokeAction);
  void CheckIfCanAffordSpecialShopItems(bool invokeAction);

  // The timed gold bonus.

  bool GoldBonusActive() const { return timeToBonusEnd_.IsSet(); }
  void ActivateBonus();
  /// Does nothing unless the bonus runs.
  void IncreaseBonusTime(int seconds);
  TimeSpan BonusTimeLeft() const;
  /// 1 unless the bonus runs.
  float GoldBonusMultiplier() const;
  static float DefGoldBonusMultiplier();
  static int BonusDurationInSeconds();
  /// Holds the countdown's events, and with them its end, for the length of a video.
  void SetBlockTimeRefresh(bool block) { blockTimeRefresh_ = block; }

 private:
  void LoadBalances();
  void LoadCosmetics();
  void LoadBonusTime();
  static TimeSpan SavedBonusLength();
  void SaveBonusLength() const;
  void RefreshBonusTimeLeft();
  void RaiseUpgrade(int& level, const NumberKey& key, bool ignoreSfx);
  int ItemsNeededForLevel() const;
  void SetNextElementToUnlock();
  /// Walks the locked base objects but the one passed. Leaves the epic item as it is when there is
  /// no next item.
  void ChooseEpicItem(const ShreddableElementDataPtr& passed);
  void CountUnlock(int id);
  void CountUnlockForRateMe();

  std::int64_t gold_ = 0;
  int crystals_ = 0;
  int keys_ = 0;
  int goldAmountToChangeBy_ = 0;
  int crystalsAmountToChangeBy_ = 0;

  int upgradeDamage_ = 0;
  int upgradeSpeed_ = 0;
  int upgradeGold_ = 0;
  int upgradeMultipleShred_ = 0;

  int level_ = 0;
  int shreddedItemsCurrentLevel_ = 0;
  int itemsFirstLevelNeeded_ = 0;
  int itemsPerLevelNeeded_ = 0;
  int itemsPerLevelItemsNeededCup_ = 0;

  std::vector<int> unlockedElements_;
  std::vector<ShreddableElementDataPtr> elements_;
  ShreddableElementDataPtr lastUnlockedItem_;
  ShreddableElementDataPtr nextItemToUnlock_;
  ShreddableElementDataPtr epicItemToUnlock_;
  std::vector<CustomizableElementDataPtr> gears_;
  std::vector<CustomizableElementDataPtr> stickers_;
  std::vector<CustomizableElementDataPtr> colors_;
  bool canBuyShopItem_ = false;
  bool canBuySpecialShopItem_ = false;

  /// Never longer than the bonus's duration and what videos added to it.
  Countdown timeToBonusEnd_{SaveKeys::kTimeToBonusEnd};
  bool blockTimeRefresh_ = false;
};

}  // namespace gb
