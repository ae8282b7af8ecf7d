#pragma once

#include <cstdint>

#include "game/ports/navigation_ids.h"

/// The game's own analytics events. Milestones are remembered in the save and sent once.
namespace gb::Analytics {

/// The enumerators are spelled as they go out in the event names.
enum class AdSource : int {
  welcome_back,
  diamond,
  bonus_multiplier,
  upgrade_gold,
  upgrade_speed,
  upgrade_power,
  free_item,
  auto_shred,
  more_spin,
  keys,
  level_up,
  floating_gift,
  challengeMatchSummary,
  challengeEnd,
  challengeInitiation,
};

enum class ButtonType : int { free_item_menu = 0, free_item_shop = 1, share_unlock_item = 7 };

void OnGoldCollect(std::int64_t gold);
inline void OnCrystalsCollect(int) {}
inline void OnKeysCollect(int) {}

void OnUnlockItem(int id, int totalUnlock);
void OnUnlockSticker(int id);
void OnUnlockGear(int id);
void OnUnlockShredderColor(int id);

void OnUpgradeMultiple();
void OnUpgradeGold(int level);
void OnUpgradeSpeed(int level);
void OnUpgradePower(int level);

void OnScreenView(ScreenId screen);
void OnPopupView(PopupId popup);
void OnBonusShow();
void ComebackOnNotificationClick();
void OnAdShow(AdSource source);
void OnButtonClick(ButtonType button);

void OnStartGame();
void OnTryQuit();
void OnQuit();
void OnSpawn();
void OnShred();

}  // namespace gb::Analytics
