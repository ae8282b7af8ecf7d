#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/save/value_range.h"

namespace gb {

/// The key of a saved number and the values it can take. A value outside the range was written by
/// no build: a leftover of the device outside it is ignored, and a stored one reads as the nearest
/// value inside.
struct NumberKey {
  std::string_view name;
  ValueRange range;

  constexpr operator std::string_view() const { return name; }
};

/// The lasting text of a key made at run time: a key made again has the same text. Main thread
/// only.
std::string_view InternKeyName(std::string name);

/// Numbers saved under a prefix followed by the decimal id, all with one range. The keys it makes
/// can be kept as long as any other: their text lives as long as the program.
struct NumberKeyFamily {
  std::string_view prefix;
  ValueRange range;

  NumberKey operator()(int id) const {
    return {InternKeyName(std::string(prefix) + std::to_string(id)), range};
  }
};

}  // namespace gb

/// Keys of `SaveDataManager`: progress, which travels with the cloud data. A number is declared
/// with its range; a moment in time is the decimal text of its UTC ticks, empty when it was never
/// set.
namespace gb::SaveKeys {

// Currencies and level.
/// The balance of earlier versions, moved into `kGold` at start.
inline constexpr NumberKey kLegacyGold{"_game_gold", Ranges::kNonNegative};
inline constexpr NumberKey kGold{"_game_gold_new", Ranges::kNonNegative};
inline constexpr NumberKey kCrystals{"_game_crystals", Ranges::kNonNegative};
/// Keys are capped at the number that opens the gifts.
inline constexpr NumberKey kKeys{"_game_keys", {0, 3}};
inline constexpr NumberKey kLevel{"_game_level", Ranges::kNonNegative};
inline constexpr NumberKey kShreddedItemsCurrentLevel{"_game_shreddedItemsCurrentLevel",
                                                      Ranges::kNonNegative};

// Upgrades and unlocks.
inline constexpr NumberKey kUpgradeDamage{"_game_upgrade_damage", Ranges::kUpgradeLevel};
inline constexpr NumberKey kUpgradeSpeed{"_game_upgrade_speed", Ranges::kUpgradeLevel};
inline constexpr NumberKey kUpgradeGold{"_game_upgrade_gold", Ranges::kUpgradeLevel};
inline constexpr NumberKey kUpgradeMultipleShred{"_game_upgrade_multiple_shred",
                                                 Ranges::kUpgradeLevel};
inline constexpr NumberKey kUnlockedItemsCountForRateMe{"_game_unlockedItemsCountForRateMe",
                                                        Ranges::kNonNegative};
inline constexpr NumberKey kTotalUnlockedItems{"totalUnlockedItems", Ranges::kNonNegative};

inline constexpr NumberKeyFamily UnlockedItem{"_game_unlocked_item_", Ranges::kFlag};
inline constexpr NumberKeyFamily UnlockedGear{"_game_unlocked_gear_", Ranges::kFlag};
inline constexpr NumberKeyFamily UnlockedSticker{"_game_unlocked_sticker_", Ranges::kFlag};
inline constexpr NumberKeyFamily UnlockedColor{"_game_unlocked_color_", Ranges::kFlag};

// Play and its timers.
/// Added to the chance of a diamond, so that anything above 1 makes it as certain as 1 does.
inline constexpr NumberKey kChanceToSpawnGoldModifier{"_game_chanceToSpawnGoldModifier",
                                                      Ranges::kChance};
inline constexpr NumberKey kSessionCount{"_game_sessionCount", Ranges::kNonNegative};
inline constexpr NumberKey kTimeInGame{"_game_timeInGame", Ranges::kNonNegative};
inline constexpr std::string_view kTimeToBonusEnd = "_game_timeToBonusEnd";
/// Whole seconds: the bonus's duration and what videos added to it; 0 when not saved.
inline constexpr NumberKey kBonusLength{"_game_bonusLength", Ranges::kNonNegative};
/// When the player was last seen, as an older game kept it: read only from such a save, which has
/// no boot record.
inline constexpr std::string_view kLastTime = "lastTime";
inline constexpr std::string_view kTimeToFreeUnlockEnd = "_game_timeToFreeUnlockEnd";
/// Whole seconds: the length of the free item's countdown when it started; 0 when not saved.
inline constexpr NumberKey kFreeUnlockLength{"_game_freeUnlockLength", Ranges::kNonNegative};
/// The boot of the machine that the save was last written on, that boot clock's reading then, in
/// ticks, and the moment that the reading stands for.
inline constexpr std::string_view kBootId = "bootId";
inline constexpr std::string_view kBootClock = "bootClock";
inline constexpr std::string_view kBootClockMoment = "bootClockMoment";
/// Ticks: how far behind the moment last seen on an earlier boot this boot's clock was taken to
/// stand, by which its moments were held back.
inline constexpr std::string_view kBootClockBehind = "bootClockBehind";
inline constexpr NumberKey kFloatingGiftStage{"FloatingGiftStage", Ranges::kNonNegative};

// Rewards decided but not yet handed out: saved when earned, and taken off in the save that pays
// them, so that a quit or a kill in between leaves them owed, and never paid twice.
inline constexpr NumberKey kOwedLevelUpGold{"_game_owedLevelUpGold", Ranges::kNonNegative};
inline constexpr NumberKey kOwedDiamondGold{"_game_owedDiamondGold", Ranges::kNonNegative};
inline constexpr NumberKey kOwedFloatingGiftGold{"_game_owedFloatingGiftGold",
                                                 Ranges::kNonNegative};
inline constexpr NumberKey kOwedWelcomeBackGold{"_game_owedWelcomeBackGold", Ranges::kNonNegative};
/// The time away that the owed welcome-back gold was earned in.
inline constexpr NumberKey kOwedWelcomeBackSeconds{"_game_owedWelcomeBackSeconds",
                                                   Ranges::kNonNegative};
/// The catalogue id of the main prize found in the gifts until it has been unlocked, -1 for none.
inline constexpr NumberKey kGiftsMainPrize{"_game_giftsMainPrize", Ranges::kIndexOrNone};
/// An object that the slot machine has unlocked and whose popup has not been shown, -1 for none.
inline constexpr NumberKey kSlotsItemUnseen{"_game_slotsItemUnseen", Ranges::kIndexOrNone};

// Tutorials.
inline constexpr NumberKey kUnlockItemStep{"currentUnlockItemStep", Ranges::kNonNegative};
inline constexpr NumberKey kSlotMachineStep{"currentSlotMachineStep", Ranges::kNonNegative};

// The machine's looks.
inline constexpr NumberKey kGearType{"_GEAR_TYPE", Ranges::kNonNegative};
inline constexpr NumberKey kShredderType{"_SHREDDER_TYPE", Ranges::kNonNegative};
inline constexpr std::array<NumberKey, 3> kStickers = {
    NumberKey{"_STICKER_01_INDEX", Ranges::kIndexOrNone},
    NumberKey{"_STICKER_02_INDEX", Ranges::kIndexOrNone},
    NumberKey{"_STICKER_03_INDEX", Ranges::kIndexOrNone}};

// The slot machine.
inline constexpr NumberKey kCurrentEnergy{"currentEnergy", Ranges::kNonNegative};
inline constexpr NumberKey kAdsLimitMoreSpin{"adsLimitMoreSpin", Ranges::kNonNegative};
inline constexpr std::string_view kTimeToNextEnergy = "slotsTimeToNextEnergy";
inline constexpr std::string_view kTimeToAdsRefill = "_game_timeToAdsRefill";
inline constexpr std::string_view kSlotsChancesModifiers = "slotsChancesModifiers";

// Login and rating.
inline constexpr NumberKey kLoginFacebook{"LoginFB", Ranges::kFlag};
inline constexpr NumberKey kLoginFacebookOnStartup{"LoginFBOnStartup", Ranges::kFlag};
inline constexpr std::string_view kFacebookProfileName = "facebook_player_profile_name";
inline constexpr NumberKey kRateMeActive{"_game_rateMeActive", Ranges::kFlag};

// What analytics has already been told.
inline constexpr NumberKey kAnalyticsGoldTotal{"analytics_goldTotal", Ranges::kNonNegative};
inline constexpr NumberKey kLastUpgradeGold{"lastUpgradeGold", Ranges::kUpgradeLevel};
inline constexpr NumberKey kLastUpgradeSpeed{"lastUpgradeSpeed", Ranges::kUpgradeLevel};
inline constexpr NumberKey kLastUpgradePower{"lastUpgradePower", Ranges::kUpgradeLevel};
inline constexpr NumberKey kFirstItemSpawned{"firstItemSpawned", Ranges::kFlag};
inline constexpr NumberKey kFirstItemShred{"firstItemShred", Ranges::kFlag};

}  // namespace gb::SaveKeys

/// Keys of the device's key-value store: what stays on this device.
namespace gb::DeviceKeys {

inline constexpr std::string_view kLocalSessionCount = "_game_localSessionCount";
inline constexpr std::string_view kAutoShredTimeLeft = "autoShredTimeLeft";
inline constexpr std::string_view kSettingsSfx = "ppSettingsSfx";
inline constexpr std::string_view kSettingsVibrations = "ppSettingsVibrations";
inline constexpr std::string_view kSettingsFps = "ppSettingsFps";
inline constexpr std::string_view kSettingsQualityGame = "ppSettingsQualityGame";
inline constexpr std::string_view kGraphicsQualityData = "ppGraphicsQualityData";
inline constexpr std::string_view kPhysicsQualityData = "ppPhysicsQualityData";
/// Base64 of a PNG.
inline constexpr std::string_view kFacebookProfileTexture = "facebook_player_profile_texture";
inline constexpr std::string_view kPlayerNickname = "ppPlayerNicknameManual";

}  // namespace gb::DeviceKeys
