/*
 * Turns things that happen in the game into named analytics events and hands them to
 * DUDERUzurido::SendEvent through one small helper. Screen, popup, unlock and click functions
 * build a name and send it on each call. Gold, upgrade levels and the first spawn and shred
 * consult a value in the save first and update it after sending, so the save decides what still
 * goes out.
 */
#include "game/sdk/analytics.h"

#include <fmt/core.h>

#include "base/number.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/duder_uzurido.h"

namespace gb::Analytics {
namespace {

struct GoldMilestone {
  std::int64_t gold;
  std::string_view event;
};

constexpr GoldMilestone kGoldMilestones[] = {
    {1'000, "total_gold_1k"},         {10'000, "total_gold_10k"},
    {100'000, "total_gold_100k"},     {1'000'000, "total_gold_1m"},
    {10'000'000, "total_gold_10m"},   {100'000'000, "total_gold_100m"},
    {1'000'000'000, "total_gold_1b"},
};

constexpr int kUpgradeMilestones[] = {1, 5, 10, 25, 50, 100};

// Indexed by the number of an AdSource, so the order must follow that enum: floating_gift is
// enumerator 11 and the twelfth name here. A new source needs its name at the same position, or
// the sources after it go out under the wrong names.
constexpr std::string_view kAdSourceNames[] = {"welcome_back",
                                               "diamond",
                                               "bonus_multiplier",
                                               "upgrade_gold",
                                               "upgrade_speed",
                                               "upgrade_power",
                                               "free_item",
                                               "auto_shred",
                                               "more_spin",
                                               "keys",
                                               "level_up",
                                               "floating_gift",
                                               "challengeMatchSummary",
                                               "challengeEnd",
                                               "challengeInitiation"};

void Send(std::string_view event) {
  DUDERUzurido::SendEvent(event);
}

// Pads with zeros to at least three digits, so 7 ends in "007" while 1234 stays whole.
void SendNumbered(std::string_view prefix, int number) {
  Send(fmt::format("{}{:03}", prefix, number));
}

void SendOnce(std::string_view event, const NumberKey& sentKey) {
  if (!SaveDataManager::GetBool(sentKey)) {
    Send(event);
    SaveDataManager::SetBool(sentKey, true);
  }
}

// Sends each milestone above the saved level and up to the new one, so a jump from 4 to 12 sends 5
// and 10 in one call. A repeat of level 12 then finds 12 saved and sends nothing.
void SendUpgradeMilestones(std::string_view prefix, const NumberKey& lastLevelKey, int level) {
  const int lastLevel = SaveDataManager::GetInt(lastLevelKey);
  for (const int milestone : kUpgradeMilestones) {
    if (level >= milestone && lastLevel < milestone) {
      Send(fmt::format("{}{}", prefix, milestone));
    }
  }
  SaveDataManager::SetInt(lastLevelKey, level);
}

/// "SpecialShop" becomes "_special_shop".
std::string SnakeForm(std::string_view name) {
  std::string snake;
  for (const char letter : name) {
    if (letter >= 'A' && letter <= 'Z') {
      // A capital at the start gets its underscore too, and the callers rely on it as the
      // separator after their prefix. Capitals are split one by one, so "ABTest" would become
      // "_a_b_test".
      snake += '_';
      snake += static_cast<char>(letter - 'A' + 'a');
    } else {
      snake += letter;
    }
  }
  return snake;
}

}  // namespace

void OnGoldCollect(std::int64_t gold) {
  const std::int64_t reported = SaveDataManager::GetLong(SaveKeys::kAnalyticsGoldTotal);
  for (const GoldMilestone& milestone : kGoldMilestones) {
    if (gold >= milestone.gold && reported < milestone.gold) {
      Send(milestone.event);
    }
  }
  // The sum stops at the limit of the type, since wrapping to a negative number would put the
  // saved total below the milestones again.
  SaveDataManager::SetLong(SaveKeys::kAnalyticsGoldTotal, SaturatingAdd(reported, gold));
}

void OnUnlockItem(int id, int totalUnlock) {
  SendNumbered("items_count", totalUnlock);
  SendNumbered("unlocked_item_id_", id);
}

void OnUnlockSticker(int id) {
  SendNumbered("unlocked_sticker_id_", id);
}

void OnUnlockGear(int id) {
  SendNumbered("unlocked_gear_id_", id);
}

void OnUnlockShredderColor(int id) {
  SendNumbered("unlocked_shredder_color_id_", id);
}

void OnUpgradeMultiple() {
  Send("upgrade_multiple_shred");
}

void OnUpgradeGold(int level) {
  SendUpgradeMilestones("upgrade_gold_", SaveKeys::kLastUpgradeGold, level);
}

void OnUpgradeSpeed(int level) {
  SendUpgradeMilestones("upgrade_speed_", SaveKeys::kLastUpgradeSpeed, level);
}

void OnUpgradePower(int level) {
  SendUpgradeMilestones("upgrade_power_", SaveKeys::kLastUpgradePower, level);
}

void OnScreenView(ScreenId screen) {
  Send("screen_view" + SnakeForm(ToString(screen)));
}

void OnPopupView(PopupId popup) {
  Send("popup_view" + SnakeForm(ToString(popup)));
}

void OnBonusShow() {
  Send("bonus_button_show");
}

void ComebackOnNotificationClick() {
  Send("come_back_on_notification_click");
}

void OnAdShow(AdSource source) {
  Send(fmt::format("ad_view_{}", kAdSourceNames[static_cast<int>(source)]));
}

void OnButtonClick(ButtonType button) {
  // There is no default, so a value without a case sends nothing.
  switch (button) {
    case ButtonType::free_item_menu:
      return Send("click_free_item_menu");
    case ButtonType::free_item_shop:
      return Send("click_free_item_shop");
    case ButtonType::share_unlock_item:
      return Send("click_share_unlock_item");
  }
}

void OnStartGame() {
  Send("game_start");
}

void OnTryQuit() {
  Send("back_try_quit");
}

void OnQuit() {
  Send("back_quit");
}

void OnSpawn() {
  SendOnce("first_spawn", SaveKeys::kFirstItemSpawned);
}

void OnShred() {
  SendOnce("first_shred", SaveKeys::kFirstItemShred);
}

}  // namespace gb::Analytics
