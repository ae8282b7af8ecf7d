/*
 * Keeps the player's lasting progress: balances, upgrades, level, unlocked objects and cosmetics,
 * and the timed gold bonus. Init fills the members from the save; after that a change is made to
 * the member and its save key together, and listeners are told once the new value is in place.
 * Setting a key and saving are separate steps, so changes that belong together can share one Save.
 * UnlockElement is the main path for objects: it marks the entry, picks the next goals, and then
 * informs the queue, the popup and the counters.
 */
#include "game/progression/progression_manager.h"

#include <algorithm>
#include <limits>

#include "base/diagnostics.h"
#include "base/number.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/catalogue/catalogue_files.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/progression/owed_rewards.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/scene/vibration.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "game/slots/slot_machine_manager.h"
#include "game/timers/real_time.h"
#include "game/timers/saved_moment.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;
using Cosmetics = std::vector<CustomizableElementDataPtr>;
using CosmeticKey = NumberKeyFamily;

constexpr int kBaseObjectCount = static_cast<int>(ShreddableObjectType::EndOfBaseItems);

ShreddableObjectsManager& Catalogue() {
  return ShreddableObjectsManager::Instance();
}

// Objects at price zero count as unlocked from the start, and those from the slots shop are
// weighed against crystals in CheckIfCanAffordSpecialShopItems. Neither may become the next goal
// for gold.
bool IsOnSaleForGold(const ShreddableElementData& element) {
  return !element.isUnlocked && !element.isFromSlotsShop && element.unlockPrice > 0;
}

/// The first of equal prices wins.
ShreddableElementDataPtr CheapestOnSale(const std::vector<ShreddableElementDataPtr>& elements) {
  ShreddableElementDataPtr cheapest;
  for (const ShreddableElementDataPtr& element : elements) {
    // The null test has to come before the prices are compared, since there is no cheapest yet at
    // the first match. With nothing on sale the null is returned, and callers have to expect it.
    if (IsOnSaleForGold(*element) && (!cheapest || element->unlockPrice < cheapest->unlockPrice)) {
      cheapest = element;
    }
  }
  return cheapest;
}

// A cosmetic at price zero is owned without any key in the save; the others are looked up under
// the key made from their id. The entries are shared pointers, so UnlockCosmetic can mark one in
// place for everyone who holds it.
Cosmetics ShopStateOf(const std::vector<CustomizableObjectData>& rows, const CosmeticKey& key) {
  Cosmetics list;
  for (const CustomizableObjectData& row : rows) {
    const bool isUnlocked = row.price == 0 || SaveDataManager::GetBool(key(row.id));
    list.push_back(std::make_shared<CustomizableElementData>(row.id, row.price, isUnlocked));
  }
  return list;
}

// Sets the unlocked flag in the save and in the loaded list, so that the shop is right without
// being loaded again. No price is taken here; paying is left to the caller.
void UnlockCosmetic(const Cosmetics& list, int id, const CosmeticKey& key) {
  SaveDataManager::SetBool(key(id), true);
  for (const CustomizableElementDataPtr& entry : list) {
    entry->isUnlocked = entry->isUnlocked || entry->id == id;
  }
  SaveDataManager::Save();
}

/// Adding takes nothing away and spending adds nothing: a negative amount is a wrong result of
/// whatever worked it out, and changes no balance.
bool RefusedAsNegative(std::string_view what, int amount) {
  // Zero passes, and still raises the change event of the method that asked.
  if (amount >= 0) {
    return false;
  }
  LogWarning("A negative amount of {} is refused: {}", what, amount);
  return true;
}

// Starts the unlock tutorial at most once: as soon as its step has left None, further calls return
// early. The step is recorded even away from the game screen, but its elements are activated only
// when that screen is in view.
void BeginUnlockTutorial() {
  TutorialManager& tutorial = TutorialManager::Instance();
  if (!tutorial.TutorialInitialized() ||
      tutorial.CurrentUnlockItemStep() != TutorialManager::UnlockItem::None) {
    return;
  }
  constexpr auto kStep = TutorialManager::UnlockItem::OpenShop;
  tutorial.SetStepUnlockItem(kStep, false);
  if (GamePorts::navigation->IsOnGameScreen()) {
    tutorial.ActiveElementsByStep(TutorialManager::TutorialType::UnlockItem,
                                  static_cast<int>(kStep));
  }
}

}  // namespace

// Fills the members directly, without the events that later changes raise. The bonus time comes
// last, because loading it raises OnTimeLoaded and its listeners should find the rest in place.
void ProgressionManager::Init() {
  upgradeDamage_ = SaveDataManager::GetInt(SaveKeys::kUpgradeDamage);
  upgradeSpeed_ = SaveDataManager::GetInt(SaveKeys::kUpgradeSpeed);
  upgradeGold_ = SaveDataManager::GetInt(SaveKeys::kUpgradeGold);
  upgradeMultipleShred_ = SaveDataManager::GetInt(SaveKeys::kUpgradeMultipleShred);
  LoadBalances();

  level_ = SaveDataManager::GetInt(SaveKeys::kLevel);
  shreddedItemsCurrentLevel_ = SaveDataManager::GetInt(SaveKeys::kShreddedItemsCurrentLevel);
  itemsFirstLevelNeeded_ = GetParameter("itemsFirstLevelNeeded", 20, Ranges::kNonNegative);
  itemsPerLevelNeeded_ = GetParameter("itemsPerLevelNeeded", 5, Ranges::kNonNegative);
  itemsPerLevelItemsNeededCup_ =
      GetParameter("itemsPerLevelItemsNeededCup", 50, Ranges::kAtLeastOne);

  LoadCosmetics();
  SetupShreddableElementsData();
  LoadBonusTime();
}

// Currencies.

void ProgressionManager::LoadBalances() {
  // Moves gold from the old key to the present one. The old key is then set to zero, as otherwise
  // the next start would overwrite the newer balance with it.
  const std::int64_t legacyGold = SaveDataManager::GetLong(SaveKeys::kLegacyGold);
  if (legacyGold > 0) {
    SaveDataManager::SetLong(SaveKeys::kGold, legacyGold);
    SaveDataManager::SetLong(SaveKeys::kLegacyGold, 0);
  }
  // A balance below zero, left by an older version that applied negative amounts, reads as zero.
  gold_ = SaveDataManager::GetLong(SaveKeys::kGold);
  crystals_ = SaveDataManager::GetInt(SaveKeys::kCrystals);
  keys_ = SaveDataManager::GetInt(SaveKeys::kKeys);
}

// Adds the upgrade's share to the base amount and drops the fraction of that share. At gold level
// 5 with the default step, 100 gold earns 0.10005 * 100, cut to 10, and so 110 in all.
std::int64_t ProgressionManager::GetGoldWithBonus(int goldToAdd) const {
  const float bonus = GetUpgradeGoldPercent() * static_cast<float>(goldToAdd);
  return SaturatingAdd(Truncate<std::int64_t>(bonus), goldToAdd);
}

// The gold upgrade is applied here, so callers pass the plain amount; adding the bonus beforehand
// would count it twice. With ignoreSave the caller has to save afterwards.
void ProgressionManager::AddGold(int goldToAdd, bool ignoreSave) {
  if (RefusedAsNegative("gold to add", goldToAdd)) {
    return;
  }
  const std::int64_t added = GetGoldWithBonus(goldToAdd);
  // Set before SetGold, whose event makes listeners read it. It holds the gain with the bonus
  // included, limited to int although the balance is 64 bits wide.
  goldAmountToChangeBy_ = SaturateToInt(added);
  SetGold(SaturatingAdd(gold_, added), ignoreSave);
}

void ProgressionManager::SubtractGold(int goldToSubtract, bool ignoreSave) {
  if (RefusedAsNegative("gold to spend", goldToSubtract)) {
    return;
  }
  // Positive for spending as well, so the sign does not tell listeners the direction of the
  // change.
  goldAmountToChangeBy_ = goldToSubtract;
  SetGold(SaturatingSubtract(gold_, goldToSubtract), ignoreSave);
}

void ProgressionManager::SetGold(std::int64_t value, bool ignoreSave) {
  // Takes the value that the save returns, so that the member and the save cannot differ.
  gold_ = SaveDataManager::SetLong(SaveKeys::kGold, value);
  Analytics::OnGoldCollect(gold_);
  if (!ignoreSave) {
    SaveDataManager::Save();
  }
  onGoldAmountChange.Raise();
}

// Gold for one tap, taken from the average value or from the queue's value as a remote parameter
// decides. With the default factor an average of 510 gives 20.4, cut to 20, and a running bonus of
// 3 makes it 61. Only the average branch multiplies by the bonus here. A tap is worth at least 1,
// even where the product is below that.
int ProgressionManager::GoldTouchIncrementValue() const {
  const float value =
      GetParameter("useAverageQueueValueClick", true)
          ? GoldBonusMultiplier() * static_cast<float>(Catalogue().AvgQueueValue()) *
                GetParameter("vcModifierPerClickAverage", 0.04f, Ranges::kNonNegative)
          : Catalogue().GetQueueValue() *
                GetParameter("vcModifierPerClickQueue", 0.00025f, Ranges::kNonNegative);
  return std::max(Truncate<int>(value), 1);
}

void ProgressionManager::AddCrystals(int amount) {
  if (RefusedAsNegative("crystals to add", amount)) {
    return;
  }
  // Recorded before SetCrystals raises its event, as with gold, but no upgrade enlarges it.
  crystalsAmountToChangeBy_ = amount;
  SetCrystals(SaturatingAdd(crystals_, amount));
}

void ProgressionManager::SubtractCrystals(int amount) {
  if (RefusedAsNegative("crystals to spend", amount)) {
    return;
  }
  crystalsAmountToChangeBy_ = amount;
  SetCrystals(SaturatingSubtract(crystals_, amount));
}

void ProgressionManager::SetCrystals(int value) {
  crystals_ = SaveDataManager::SetInt(SaveKeys::kCrystals, value);
  Analytics::OnCrystalsCollect(crystals_);
  SaveDataManager::Save();
  onCrystalAmountChange.Raise();
}

void ProgressionManager::AddKeys(int amount) {
  if (RefusedAsNegative("keys to add", amount)) {
    return;
  }
  SetKeys(SaturatingAdd(keys_, amount));
}

void ProgressionManager::SubtractKeys(int amount, bool ignoreSave) {
  if (RefusedAsNegative("keys to spend", amount)) {
    return;
  }
  // When the save is left out, the lower count waits for the caller's own Save, so that the keys
  // and what they bought can be written together.
  SetKeys(SaturatingSubtract(keys_, amount), ignoreSave);
}

void ProgressionManager::SetKeys(int value, bool ignoreSave) {
  keys_ = SaveDataManager::SetInt(SaveKeys::kKeys, value);
  Analytics::OnKeysCollect(keys_);
  if (!ignoreSave) {
    SaveDataManager::Save();
  }
  onKeysAmountChange.Raise();
}

// Upgrades.

void ProgressionManager::RaiseUpgrade(int& level, const NumberKey& key, bool ignoreSfx) {
  // The level is a reference to the member, so the member and its key rise together. The callers
  // send their analytics afterwards and so report the new level.
  level = SaturatingAdd(level, 1);
  SaveDataManager::SetInt(key, level);
  SaveDataManager::Save();
  Vibration::VibrateIfEnabled();
  if (!ignoreSfx) {
    GameAudio::Play(SoundClips::buySample);
  }
}

void ProgressionManager::UpgradeDamage(bool ignoreSfx) {
  RaiseUpgrade(upgradeDamage_, SaveKeys::kUpgradeDamage, ignoreSfx);
  Analytics::OnUpgradePower(upgradeDamage_);
}

void ProgressionManager::UpgradeSpeed(bool ignoreSfx) {
  RaiseUpgrade(upgradeSpeed_, SaveKeys::kUpgradeSpeed, ignoreSfx);
  Analytics::OnUpgradeSpeed(upgradeSpeed_);
}

void ProgressionManager::UpgradeGold(bool ignoreSfx) {
  RaiseUpgrade(upgradeGold_, SaveKeys::kUpgradeGold, ignoreSfx);
  Analytics::OnUpgradeGold(upgradeGold_);
}

void ProgressionManager::UpgradeMultipleShred() {
  RaiseUpgrade(upgradeMultipleShred_, SaveKeys::kUpgradeMultipleShred, false);
  // Has to follow RaiseUpgrade, so that the sizes are set up with the new level.
  GameManager::Instance().SetupShreddingObjectsSize();
  Analytics::OnUpgradeMultiple();
}

float ProgressionManager::GetDamageBonusUpgradeValue() {
  return GetParameter("_GAME_UPGRADE_DMG_PERCENT", 0.01f, Ranges::kNonNegative);
}

float ProgressionManager::GetSpeedBonusUpgradeValue() {
  return GetParameter("_GAME_UPGRADE_SPEED_PERCENT", 0.005f, Ranges::kNonNegative);
}

float ProgressionManager::GetGoldBonusUpgradeValue() {
  return GetParameter("_GAME_UPGRADE_GOLD_PERCENT", 0.02001f, Ranges::kNonNegative);
}

// A fraction and not a percentage, despite the name: at the default step of 0.01, level 10 gives
// 0.1. The speed and gold versions work in the same way.
float ProgressionManager::GetUpgradeDamagePercent() const {
  return GetDamageBonusUpgradeValue() * static_cast<float>(upgradeDamage_);
}

float ProgressionManager::GetUpgradeSpeedPercent() const {
  return GetSpeedBonusUpgradeValue() * static_cast<float>(upgradeSpeed_);
}

float ProgressionManager::GetUpgradeGoldPercent() const {
  return GetGoldBonusUpgradeValue() * static_cast<float>(upgradeGold_);
}

// The player's level.

int ProgressionManager::ItemsNeededForLevel() const {
  const int byLevel =
      SaturatingAdd(itemsFirstLevelNeeded_, SaturatingMultiply(itemsPerLevelNeeded_, level_));
  return std::max(itemsPerLevelItemsNeededCup_, byLevel);
}

float ProgressionManager::GetLevelProgress() const {
  return static_cast<float>(shreddedItemsCurrentLevel_) / static_cast<float>(ItemsNeededForLevel());
}

// Counts one shredded item and raises the level when the target is reached. The count then starts
// again from zero, and items beyond the target are not carried over. An ordinary item only sets
// its key, without a Save, so the count reaches the disk with the next save made elsewhere.
void ProgressionManager::OnItemShreddedForLevel() {
  if (!GetParameter("LevelUpEnabled", true)) {
    return;
  }
  shreddedItemsCurrentLevel_ = SaturatingAdd(shreddedItemsCurrentLevel_, 1);
  if (shreddedItemsCurrentLevel_ >= ItemsNeededForLevel()) {
    shreddedItemsCurrentLevel_ = 0;
    // In the level's own save, so that a kill right after it cannot count the level again.
    SaveDataManager::SetInt(SaveKeys::kShreddedItemsCurrentLevel, shreddedItemsCurrentLevel_);
    IncreaseLevel();
  }
  SaveDataManager::SetInt(SaveKeys::kShreddedItemsCurrentLevel, shreddedItemsCurrentLevel_);
  OnLevelProgressChange.Raise(GetLevelProgress());
}

// A reward that grows with the catalogue's average value: an average of 500 gives 5000 at the
// default factor of 10. The product stops at the limit of int.
int ProgressionManager::LevelUpGold() {
  return SaturatingMultiply(ShreddableObjectsManager::Instance().AvgQueueValue(),
                            GetParameter("levelUpGoldModifier", 10, Ranges::kNonNegative));
}

void ProgressionManager::IncreaseLevel() {
  level_ = SaturatingAdd(level_, 1);
  // Only set here. The Save inside OwedGold::Add writes it together with the cleared item count,
  // so Add has to come after both.
  SaveDataManager::SetInt(SaveKeys::kLevel, level_);
  // Owed in the save that counts the level, so that the gold outlives a quit before the claim.
  OwedRewards::kLevelUp.Add(LevelUpGold());
  GamePorts::navigation->ShowPopup(PopupId::LevelUp);
  OnLevelChange.Raise(level_);
}

// Objects.

void ProgressionManager::SetupUnlockedElements() {
  unlockedElements_.clear();
  for (const auto& [id, variant] : Catalogue().AvailableObjectsDictionary()) {
    if (variant.GetCurrentVariantElement().unlockPrice == 0 ||
        SaveDataManager::GetBool(SaveKeys::UnlockedItem(id))) {
      // The ids go in by the order of the catalogue's dictionary. SetupShreddableElementsData
      // searches this list with binary_search, which works only while they are ascending.
      unlockedElements_.push_back(id);
    }
  }
}

// Builds new entries in place of the old ones. A pointer kept from before this call still points
// to valid data, but no longer follows later unlocks.
void ProgressionManager::SetupShreddableElementsData() {
  elements_.clear();
  for (const auto& [id, variant] : Catalogue().AvailableObjectsDictionary()) {
    const ShreddableElement& element = variant.GetCurrentVariantElement();
    auto entry = std::make_shared<ShreddableElementData>();
    entry->isFromSlotsShop = element.isFromSlotsShop;
    if (entry->isFromSlotsShop) {
      // The same id is stored in one of two type fields, depending on the shop that the object
      // comes from, so isFromSlotsShop has to be set first.
      entry->typeFromSlotsShop = static_cast<ShreddableSlotsObjectType>(id);
    } else {
      entry->type = static_cast<ShreddableObjectType>(id);
    }
    entry->unlockPrice = element.unlockPrice;
    entry->isUnlocked = std::ranges::binary_search(unlockedElements_, id);
    elements_.push_back(std::move(entry));
  }
  nextItemToUnlock_ = CheapestOnSale(elements_);
  epicItemToUnlock_ = nullptr;
  ChooseEpicItem(nextItemToUnlock_);
}

void ProgressionManager::SetNextElementToUnlock() {
  // Uses an id as an index, so the base objects must stand first in the list, in the order of
  // their ids. A shorter list makes at() throw.
  const bool lastIsUnlocked = elements_.at(kBaseObjectCount - 1)->isUnlocked;
  nextItemToUnlock_ = lastIsUnlocked ? nullptr : CheapestOnSale(elements_);
  // Once the game runs, the next object counts among the locked ones as well.
  ChooseEpicItem(nullptr);
  // Without a next object the epic one is kept, unless the player has it already.
  if (epicItemToUnlock_ && epicItemToUnlock_->isUnlocked) {
    epicItemToUnlock_ = nullptr;
  }
}

// Walks the base objects in id order and keeps the last candidate found, stopping after two. Say
// 4, 5 and 6 are locked and 4 is the next goal: at startup 4 is passed over, so 5 and then 6 are
// found and 6 stays. Later nothing is passed over, and the result is 5. Without a next object the
// earlier choice is left alone.
void ProgressionManager::ChooseEpicItem(const ShreddableElementDataPtr& passed) {
  if (!nextItemToUnlock_) {
    return;
  }
  epicItemToUnlock_ = nullptr;
  // The second locked object, or else the only one.
  int found = 0;
  for (const ShreddableElementDataPtr& element : elements_) {
    if (element->Id() >= kBaseObjectCount || found == 2) {
      return;
    }
    if (!element->isUnlocked && element != passed) {
      epicItemToUnlock_ = element;
      ++found;
    }
  }
}

// Does everything that follows from a new object, whether it was bought or won; the price is the
// caller's affair. An unknown id changes nothing. The entry is marked first, since the choice of
// the next goals reads that flag, and one Save near the end covers the flag and the counters.
void ProgressionManager::UnlockElement(int id, bool showPopup, bool rateMeExcluded) {
  const auto entry = std::ranges::find(elements_, id, &ShreddableElementData::Id);
  if (entry == elements_.end()) {
    return;
  }
  lastUnlockedItem_ = *entry;
  lastUnlockedItem_->isUnlocked = true;
  SaveDataManager::SetBool(SaveKeys::UnlockedItem(id), true);
  SetupUnlockedElements();
  SetNextElementToUnlock();

  // The queue is set up for the new object before the respawn, so that the respawn meets the new
  // queue.
  Catalogue().SetupQueue(id);
  GameManager::Instance().RespawnNewObject();
  GameAudio::Play(SoundClips::buySample);
  // The item is handed over before the popup is asked for, so that the popup has its content when
  // it opens.
  GamePorts::unlockedItem->SetupUnlockedItem(id);
  if (showPopup) {
    GamePorts::navigation->ShowPopup(PopupId::UnlockedItem);
  }

  CountUnlock(id);
  if (!rateMeExcluded) {
    CountUnlockForRateMe();
  }
  SaveDataManager::Save();
  OnUnlockElement.Raise();
  Slots::SlotMachineManager::Instance().SetMachineRewards();
}

// The count covers unlocks over the whole life of the save. The first of them also finishes the
// unlock tutorial, however the object was come by.
void ProgressionManager::CountUnlock(int id) {
  const int total = SaturatingAdd(SaveDataManager::GetInt(SaveKeys::kTotalUnlockedItems), 1);
  if (total == 1) {
    TutorialManager::Instance().SetStepUnlockItem(TutorialManager::UnlockItem::Finished, true);
  }
  Analytics::OnUnlockItem(id, total);
  SaveDataManager::SetInt(SaveKeys::kTotalUnlockedItems, total);
}

void ProgressionManager::CountUnlockForRateMe() {
  int count = SaturatingAdd(SaveDataManager::GetInt(SaveKeys::kUnlockedItemsCountForRateMe), 1);
  // With the defaults the fourth unlock asks for a rating and the count falls from 4 to 1, so
  // three more unlocks bring the next request. While the review checks hold the request back, the
  // count keeps rising, and the first unlock after that asks at once.
  if (count >= GetParameter("unlockedItemsCountToRateMe", 4, Ranges::kNonNegative) &&
      !DUDERUzurido::IsInReviewMode() && !DUDERUzurido::IsInReview()) {
    DUDERUzurido::ShowRateMe();
    count = SaturatingSubtract(
        count, GetParameter("rateMeRetryAfterUnlockedItems", 3, Ranges::kNonNegative));
  }
  SaveDataManager::SetInt(SaveKeys::kUnlockedItemsCountForRateMe, count);
}

// Cosmetics.

void ProgressionManager::LoadCosmetics() {
  const CustomizablesObjectData prices = LoadCustomizablesData();
  gears_ = ShopStateOf(prices.gearsList, SaveKeys::UnlockedGear);
  stickers_ = ShopStateOf(prices.stickersList, SaveKeys::UnlockedSticker);
  colors_ = ShopStateOf(prices.shredderColorsList, SaveKeys::UnlockedColor);
}

void ProgressionManager::UnlockGear(int id) {
  UnlockCosmetic(gears_, id, SaveKeys::UnlockedGear);
  Analytics::OnUnlockGear(id);
}

void ProgressionManager::UnlockSticker(int id) {
  UnlockCosmetic(stickers_, id, SaveKeys::UnlockedSticker);
  Analytics::OnUnlockSticker(id);
}

void ProgressionManager::UnlockShredderColor(int id) {
  UnlockCosmetic(colors_, id, SaveKeys::UnlockedColor);
  Analytics::OnUnlockShredderColor(id);
}

// What the player can afford.

void ProgressionManager::CheckIfCanAffordShopItems(bool invokeAction) {
  const ShreddableElementDataPtr cheapest = CheapestOnSale(elements_);
  canBuyShopItem_ = cheapest && cheapest->unlockPrice <= gold_;
  if (!canBuyShopItem_) {
    return;
  }
  if (invokeAction) {
    onCanBuyShopItem.Raise();
  }
  BeginUnlockTutorial();
}

void ProgressionManager::CheckIfCanAffordSpecialShopItems(bool invokeAction) {
  // Shared by objects and cosmetics, which both have a price and an unlocked flag. Cosmetics at
  // price zero were loaded as unlocked, so they do not make the shop look affordable.
  const auto affordable = [this](const auto& entry) {
    return !entry->isUnlocked && entry->unlockPrice <= crystals_;
  };
  const auto affordableObject = [&](const ShreddableElementDataPtr& entry) {
    return entry->isFromSlotsShop && affordable(entry);
  };
  canBuySpecialShopItem_ = std::ranges::any_of(elements_, affordableObject) ||
                           std::ranges::any_of(colors_, affordable) ||
                           std::ranges::any_of(gears_, affordable) ||
                           std::ranges::any_of(stickers_, affordable);
  if (canBuySpecialShopItem_ && invokeAction) {
    onCanBuySpecialShopItem.Raise();
  }
}

// The timed gold bonus.

// The length of a bonus saved before its length was is not known. It had no more left than when
// the game was last seen, and where that is not known either, the saved end stands as it is.
TimeSpan ProgressionManager::SavedBonusLength() {
  if (const int seconds = SaveDataManager::GetInt(SaveKeys::kBonusLength); seconds > 0) {
    return TimeSpan::FromSeconds(seconds);
  }
  const std::optional<DateTime> end = LoadMoment(SaveKeys::kTimeToBonusEnd);
  const std::optional<DateTime> lastSeen = RealTime::LastRecorded();
  // If the end is 12:10 and the game was last seen at 12:04, the length is six minutes. The
  // largest TimeSpan stands for no limit.
  return end && lastSeen ? *end - *lastSeen : TimeSpan{std::numeric_limits<std::int64_t>::max()};
}

void ProgressionManager::LoadBonusTime() {
  timeToBonusEnd_.Load(SavedBonusLength());
  // A bonus that ended while the game was closed is forgotten quietly. OnBonusFinish is raised
  // only by RefreshBonusTimeLeft, for one that runs out during play.
  if (timeToBonusEnd_.Left() <= TimeSpan{}) {
    timeToBonusEnd_.Forget();
  }
  CallEvery("RefreshBonusTimeLeft", 0, 1, [this] { RefreshBonusTimeLeft(); });
  OnTimeLoaded.Raise();
}

// Kept beside the end time for SavedBonusLength to read at the next start. It has to be called
// again whenever the length changes, and it leaves the Save to others.
void ProgressionManager::SaveBonusLength() const {
  SaveDataManager::SetInt(SaveKeys::kBonusLength,
                          Truncate<int>(timeToBonusEnd_.FullLength().TotalSeconds()));
}

void ProgressionManager::ActivateBonus() {
  timeToBonusEnd_.Start(TimeSpan::FromSeconds(BonusDurationInSeconds()));
  SaveBonusLength();
  // Tells listeners at once, without waiting for the next tick of the timer.
  RefreshBonusTimeLeft();
}

void ProgressionManager::IncreaseBonusTime(int seconds) {
  // Only a running bonus can be lengthened; this call never starts one.
  if (GoldBonusActive() && seconds > 0) {
    timeToBonusEnd_.Lengthen(TimeSpan::FromSeconds(seconds));
    SaveBonusLength();
  }
}

void ProgressionManager::RefreshBonusTimeLeft() {
  if (blockTimeRefresh_ || !GoldBonusActive()) {
    return;
  }
  const TimeSpan left = BonusTimeLeft();
  // The check runs once a second, so a last second or less already counts as the end. The bonus is
  // cleared before the event, and listeners therefore find it gone.
  if (left.TotalSeconds() <= 1) {
    timeToBonusEnd_.RunOut();
    timeToBonusEnd_.Forget();
    OnBonusFinish.Raise();
    return;
  }
  // At least 1, because the parameter may be zero and is divided by below. The share is measured
  // against the standard duration, so a lengthened bonus can exceed 1: 90 seconds left of 60 give
  // 1.5.
  const int duration = std::max(BonusDurationInSeconds(), 1);
  OnBonusTimeChange.Raise(left, static_cast<float>(left.TotalSeconds() / duration));
}

TimeSpan ProgressionManager::BonusTimeLeft() const {
  return timeToBonusEnd_.Left();
}

// Gives 1 when no bonus runs, so that callers can multiply by it without asking first.
float ProgressionManager::GoldBonusMultiplier() const {
  return GoldBonusActive() ? DefGoldBonusMultiplier() : 1;
}

float ProgressionManager::DefGoldBonusMultiplier() {
  return static_cast<float>(GetParameter("goldBonusMultiplier", 3, Ranges::kNonNegative));
}

int ProgressionManager::BonusDurationInSeconds() {
  return GetParameter("bonusDurationInSeconds", 60, Ranges::kNonNegative);
}

}  // namespace gb
