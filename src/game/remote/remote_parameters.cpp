#include "game/remote/remote_parameters.h"

#include <set>

#include "base/diagnostics.h"
#include "base/number.h"
#include "base/text.h"
#include "game/remote/firebase_remote_config.h"

namespace gb::RemoteParameters {
namespace {

/// Amounts, prices, rewards, factors and durations: a negative one cannot be meant, and is read as
/// if it did not parse. Keys whose negative values mean something (-1 for "once ready", a colour)
/// are not here.
const std::set<std::string, std::less<>>& NeverNegativeKeys() {
  static const std::set<std::string, std::less<>> keys{
      "_GAME_BELT_SPEED",
      "_GAME_DELAYED_CLAIM_SECONDS",
      "_GAME_DIAMOND_AD_VALUE_MULTIPLIER",
      "_GAME_DIAMOND_VALUE_MULTIPLIER",
      "_GAME_MAX_UPGRADE_LEVEL",
      "_GAME_MULTIPLE_ITEMS_ADS_MULTIPLICATOR",
      "_GAME_MULTIPLE_SHRED_UPGRADE_PRICE",
      "_GAME_UPGRADE_DMG_PERCENT",
      "_GAME_UPGRADE_GOLD_PERCENT",
      "_GAME_UPGRADE_SPEED_PERCENT",
      "_GAME_VIEW_AD_COUNTER_MULTIPLIER",
      "adVcMultiplierDiamond",
      "adVcMultiplierIdle",
      "adVcMultiplierLevelUp",
      "adVcMultiplierSummaryChallenge",
      "adVcMultiplierSummaryMatch",
      "adsEntries",
      "adsLimitMoreSpin",
      "autoShredBaseTime",
      "autoShredTimeForVideo",
      "autoShredTimeLimit",
      "baseVcPerMinuteModifierAverage",
      "baseVcPerMinuteModifierQueue",
      "bonusDurationInSeconds",
      "challengeBreakInMinutes",
      "challengeDurationInDays",
      "energyLimit",
      "energyRefillByAd",
      "energyRefillTime",
      "energyRefilledByTime",
      "fightDurationInSeconds",
      "firstChallengeFromStartInMinutes",
      "floatingGiftGoldModifier",
      "freeEntries",
      "goldBonusMultiplier",
      "initialEnergy",
      "levelUpGoldModifier",
      "maxFloatingGiftStage",
      "maxFreeFloatingGiftStage",
      "maxTimeToShowBonusInSeconds",
      "maxTimeToShowBonusInSecondsFirstTime",
      "maxTimeToShowFloatingGiftInSeconds",
      "maxTimeToShowFloatingGiftInSecondsFirstTime",
      "minTimeInIdle",
      "minTimeToShowBonusInSeconds",
      "minTimeToShowBonusInSecondsFirstTime",
      "minTimeToShowFloatingGiftInSeconds",
      "minTimeToShowFloatingGiftInSecondsFirstTime",
      "minutesLimitForWelcomeBack",
      "queueBonusOnMultipleShred",
      "slotsEnergyQuantity",
      "slotsSpecialVcBigQuantity",
      "slotsSpecialVcMediumQuantity",
      "slotsSpecialVcQuantityForEpicItem",
      "slotsSpecialVcQuantityForNormalItem",
      "slotsSpecialVcSmallQuantity",
      "slotsVcModifierBig",
      "slotsVcModifierMedium",
      "slotsVcModifierSmall",
      "summaryChallengeGoldModifier",
      "summaryMatchGoldModifier",
      "timeToHideAutoShred",
      "timeToHideBonusInSeconds",
      "timeToHideFreeClaim",
      "timeToIdleState",
      "timeToNextAdsRefill",
      "timeToNotificationWelcomeBackInMinutes",
      "timeToShowAutoShredAgain",
      "timeToShowFreeClaimAgain",
      "timeToUnlock",
      "timeToUnlockFirstTime",
      "vcModifierPerClickAverage",
      "vcModifierPerClickQueue"};
  return keys;
}

template <class T>
std::optional<T> ReadNumber(std::string_view key) {
  const std::string text = GetParameterString(key);
  std::optional<T> value = ParseNumber<T>(text);
  if (value && *value < 0 && NeverNegativeKeys().contains(key)) {
    // Once for each value, since some are read in every frame.
    static std::set<std::string> refused;
    if (refused.emplace(fmt::format("{}={}", key, text)).second) {
      LogWarning("The remote value {} = {} cannot be meant, and is ignored", key, text);
    }
    value.reset();
  }
  return value;
}

}  // namespace

bool GetParameter(std::string_view key, bool defaultValue) {
  const std::string text = GetParameterString(key);
  if (EqualsIgnoreCase(Trim(text), "true")) {
    return true;
  }
  return EqualsIgnoreCase(Trim(text), "false") ? false : defaultValue;
}

int GetParameter(std::string_view key, int defaultValue) {
  return ReadNumber<int>(key).value_or(defaultValue);
}

float GetParameter(std::string_view key, float defaultValue) {
  return ReadNumber<float>(key).value_or(defaultValue);
}

std::string GetParameter(std::string_view key, std::string_view defaultValue) {
  std::string text = GetParameterString(key);
  return text.empty() ? std::string(defaultValue) : text;
}

std::string GetParameterString(std::string_view key) {
  // Names what can be tuned; once, since some values are read in every frame.
  static std::set<std::string> named;
  if (IsVerboseLog() && named.emplace(key).second) {
    LogInfo("Reading the remote value {}", key);
  }
  return FirebaseRemoteConfig::GetValueForKey(key);
}

}  // namespace gb::RemoteParameters
