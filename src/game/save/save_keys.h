#pragma once

#include <array>
#include <string>
#include <string_view>

/// Keys of `SaveDataManager`: progress, which travels with the cloud data. A moment in time is the
/// decimal text of its UTC ticks, empty when it was never set.
namespace gb::SaveKeys {

// Currencies and level.
/// The balance of earlier versions, moved into `kGold` at start.
inline constexpr std::string_view kLegacyGold = "_game_gold";
inline constexpr std::string_view kGold = "_game_gold_new";
inline constexpr std::string_view kCrystals = "_game_crystals";
inline constexpr std::string_view kKeys = "_game_keys";
inline constexpr std::string_view kLevel = "_game_level";
inline constexpr std::string_view kShreddedItemsCurrentLevel = "_game_shreddedItemsCurrentLevel";

// Upgrades and unlocks.
inline constexpr std::string_view kUpgradeDamage = "_game_upgrade_damage";
inline constexpr std::string_view kUpgradeSpeed = "_game_upgrade_speed";
inline constexpr std::string_view kUpgradeGold = "_game_upgrade_gold";
inline constexpr std::string_view kUpgradeMultipleShred = "_game_upgrade_multiple_shred";
inline constexpr std::string_view kUnlockedItemsCountForRateMe =
    "_game_unlockedItemsCountForRateMe";
inline constexpr std::string_view kTotalUnlockedItems = "totalUnlockedItems";

inline std::string UnlockedItem(int id) {
  return "_game_unlocked_item_" + std::to_string(id);
}
inline std::string UnlockedGear(int id) {
  return "_game_unlocked_gear_" + std::to_string(id);
}
inline std::string UnlockedSticker(int id) {
  return "_game_unlocked_sticker_" + std::to_string(id);
}
inline std::string UnlockedColor(int id) {
  return "_game_unlocked_color_" + std::to_string(id);
}

// Play and its timers.
inline constexpr std::string_view kChanceToSpawnGoldModifier = "_game_chanceToSpawnGoldModifier";
inline constexpr std::string_view kSessionCount = "_game_sessionCount";
inline constexpr std::string_view kTimeInGame = "_game_timeInGame";
inline constexpr std::string_view kTimeToBonusEnd = "_game_timeToBonusEnd";
/// Whole seconds: the bonus's duration and what videos added to it.
inline constexpr std::string_view kBonusLength = "_game_bonusLength";
inline constexpr std::string_view kLastTime = "lastTime";
inline constexpr std::string_view kTimeToFreeUnlockEnd = "_game_timeToFreeUnlockEnd";
inline constexpr std::string_view kFloatingGiftStage = "FloatingGiftStage";

// Tutorials.
inline constexpr std::string_view kUnlockItemStep = "currentUnlockItemStep";
inline constexpr std::string_view kSlotMachineStep = "currentSlotMachineStep";

// The machine's looks.
inline constexpr std::string_view kGearType = "_GEAR_TYPE";
inline constexpr std::string_view kShredderType = "_SHREDDER_TYPE";
inline constexpr std::array<std::string_view, 3> kStickers = {
    "_STICKER_01_INDEX", "_STICKER_02_INDEX", "_STICKER_03_INDEX"};

// The slot machine.
inline constexpr std::string_view kCurrentEnergy = "currentEnergy";
inline constexpr std::string_view kAdsLimitMoreSpin = "adsLimitMoreSpin";
inline constexpr std::string_view kTimeToNextEnergy = "slotsTimeToNextEnergy";
inline constexpr std::string_view kTimeToAdsRefill = "_game_timeToAdsRefill";
inline constexpr std::string_view kSlotsChancesModifiers = "slotsChancesModifiers";

// Login and rating.
inline constexpr std::string_view kLoginFacebook = "LoginFB";
inline constexpr std::string_view kLoginFacebookOnStartup = "LoginFBOnStartup";
inline constexpr std::string_view kFacebookProfileName = "facebook_player_profile_name";
inline constexpr std::string_view kRateMeActive = "_game_rateMeActive";

// What analytics has already been told.
inline constexpr std::string_view kAnalyticsGoldTotal = "analytics_goldTotal";
inline constexpr std::string_view kLastUpgradeGold = "lastUpgradeGold";
inline constexpr std::string_view kLastUpgradeSpeed = "lastUpgradeSpeed";
inline constexpr std::string_view kLastUpgradePower = "lastUpgradePower";
inline constexpr std::string_view kFirstItemSpawned = "firstItemSpawned";
inline constexpr std::string_view kFirstItemShred = "firstItemShred";

/// Amounts and levels, which no build has ever stored below zero.
inline constexpr std::array kNeverNegative = {kLegacyGold,
                                              kGold,
                                              kCrystals,
                                              kKeys,
                                              kLevel,
                                              kShreddedItemsCurrentLevel,
                                              kUpgradeDamage,
                                              kUpgradeSpeed,
                                              kUpgradeGold,
                                              kUpgradeMultipleShred,
                                              kUnlockedItemsCountForRateMe,
                                              kTotalUnlockedItems,
                                              kSessionCount};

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
