/*
 * Gives the navigation states, screens and popups their numbers, and turns each number into its
 * analytics name. Each ToString indexes an array with the enumerator's value, so an enum and its
 * names have to be changed together.
 */
#pragma once

#include <string_view>

namespace gb {

/// What the navigation is doing. `Tweening` means busy.
enum class ViewType : int { Unspecified, Tweening, Screen, Popup };

// The values are implicit and count from 0, so a screen's place in this list is also its place in
// kNames below. A screen inserted in the middle needs its name inserted at the same position.
enum class ScreenId : int {
  None,
  Intro,
  Game,
  Shop,
  SpecialShop,
  Settings,
  Languages,
  SlotMachine,
  Gifts,
  DebugSettings,
  DebugSettingsCustomPhysics,
};

// The values are written out because the numbering has a gap: there is no popup 6.
enum class PopupId : int {
  None = 0,
  WelcomeBack = 1,
  DiamondReward = 2,
  GoldMultiplier = 3,
  UnlockedItem = 4,
  Rate = 5,
  AutoShred = 7,
  MoreSpins = 8,
  LevelUp = 9,
  FloatingGift = 10,
  Challenges = 11,
  IDFATrackingPermission = 12,
  FreeGift = 13,
};

// These names go out in analytics events, so they must not change.

constexpr std::string_view ToString(ViewType view) {
  constexpr std::string_view kNames[] = {"Unspecified", "Tweening", "Screen", "Popup"};
  // The index is not checked against the array, so only declared enumerators may be passed.
  return kNames[static_cast<int>(view)];
}

constexpr std::string_view ToString(ScreenId screen) {
  constexpr std::string_view kNames[] = {"None",
                                         "Intro",
                                         "Game",
                                         "Shop",
                                         "SpecialShop",
                                         "Settings",
                                         "Languages",
                                         "SlotMachine",
                                         "Gifts",
                                         "DebugSettings",
                                         "DebugSettingsCustomPhysics"};
  return kNames[static_cast<int>(screen)];
}

constexpr std::string_view ToString(PopupId popup) {
  // The empty string fills place 6, which no enumerator uses. Without it the later names would
  // move down by one, and AutoShred, which is 7, would come out as "MoreSpins".
  constexpr std::string_view kNames[] = {"None",
                                         "WelcomeBack",
                                         "DiamondReward",
                                         "GoldMultiplier",
                                         "UnlockedItem",
                                         "Rate",
                                         "",
                                         "AutoShred",
                                         "MoreSpins",
                                         "LevelUp",
                                         "FloatingGift",
                                         "Challenges",
                                         "IDFATrackingPermission",
                                         "FreeGift"};
  return kNames[static_cast<int>(popup)];
}

}  // namespace gb
