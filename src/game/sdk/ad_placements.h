#pragma once

#include <string_view>

namespace gb {

/// Where a rewarded video is offered. The name is the placement sent to the SDK.
enum class VideoVariant : int {
  Diamond,
  Multiplier,
  Upgrade,
  WelcomeBack,
  FreeItem,
  AutoShred,
  MoreSpin,
  Keys,
  LevelUp,
  FloatingGift,
  ChallengeInitiation,
  /// The video that multiplies a match's or a challenge's gold.
  ChallengeReward,
};

/// What makes the game ask for an interstitial.
enum class InterstitialPlacementVariant : int {
  OnShreddedObjects,
  OnVideoRejection,
  OnShreddedAndVideoRejection,
};

/// Where the cross-promotion square ad shows: on the bare game screen, or inside popups.
enum class PloxaVariant : int { Menu, Popup };

/// The game's one interstitial placement.
inline constexpr std::string_view kInterstitialPlacement = "MENU";

constexpr std::string_view ToString(VideoVariant variant) {
  constexpr std::string_view kNames[] = {"Diamond",
                                         "Multiplier",
                                         "Upgrade",
                                         "WelcomeBack",
                                         "FreeItem",
                                         "AutoShred",
                                         "MoreSpin",
                                         "Keys",
                                         "LevelUp",
                                         "FloatingGift",
                                         "ChallengeInitiation",
                                         "ChallengeReward"};
  return kNames[static_cast<int>(variant)];
}

}  // namespace gb
