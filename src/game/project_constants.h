#pragma once

#include <string_view>

#include "base/color.h"
#include "base/math.h"

/// What the game and its interface share. The keys of the save are in `save/save_keys.h`.
namespace gb::ProjectConstants {

// The three objects that are never unlocked or queued.
inline constexpr int diamondId = -100;
inline constexpr int goldMultiplierId = -99;
inline constexpr int keyId = -98;

inline constexpr float defaultShredderDamage = 1;
inline constexpr float defaultShredderSpeed = 1;

// Tags and layers of the scene.
inline constexpr std::string_view tagGround = "Ground";
inline constexpr std::string_view tagTable = "Table";
inline constexpr std::string_view tagShredderKnife = "ShredderKnife";
inline constexpr std::string_view tagUntagged = "Untagged";
inline constexpr std::string_view tagContainerFragmentedObjects = "ContainerFragmentedObjects";
inline constexpr std::string_view tagCameraUi = "UI Camera";
inline constexpr std::string_view tagCameraMain = "MainCamera";
inline constexpr int layerUi = 5;
/// Fragments that pass through each other, and fragments that collide.
inline constexpr int layerFragments = 8;
inline constexpr int layerFragmentsActive = 9;
/// Stops only what is still in one piece.
inline constexpr int layerSieve = 10;

// Device keys that the screens keep.
inline constexpr std::string_view ppTutorialItemDrag = "ppTutorialItemDrag";
inline constexpr std::string_view ppShopTab = "ppShopTab";
inline constexpr std::string_view ppSpecialShopTab = "ppSpecialShopTab";
inline constexpr std::string_view ppChallengeFirstRun = "ppChallengeFirstRun";
inline constexpr std::string_view ppIsFirstChallengeOpponentSearch =
    "ppIsFirstChallengeOpponentSearch";

// Where the physics presets are packaged, and where the developer screen saves the custom one.
inline constexpr std::string_view pathDirectoryScriptableObjects = "scriptableObjects";
inline constexpr std::string_view filenameJsonQualityDataPhysicsCustom =
    "customQualityPhysicsData.txt";

// How the interface moves, in seconds.
inline constexpr float alphaPopupBgDimmer = 0.7f;
inline constexpr float tweenTimeIn = 0.25f;
inline constexpr float tweenTimeOut = 0.15f;
inline constexpr float tweenTimeInAlpha = 0.2f;
inline constexpr float tweenTimeOutAlpha = 0.1f;
/// The scale at which a hidden widget waits to pop in.
inline const Vec3 scaleButtonInitial{0.7f, 0.7f, 1};

// Pictures inside a line of text.
inline constexpr std::string_view fontSpriteCoin = R"(<sprite="fontSprites" index=0>)";
inline constexpr std::string_view fontSpriteVideoAd = R"(<sprite="fontSprites" index=1>)";
inline constexpr std::string_view fontSpriteCrystal = R"(<sprite="fontSprites" index=2>)";
inline constexpr std::string_view fontSpriteEnergy = R"(<sprite="fontSprites" index=3>)";

// The interface's palette.
inline constexpr Color colorToggleSlideOff = Color::Hex(0xFC4F1E);
inline constexpr Color colorToggleSlideOn = Color::Hex(0xFEDA31);
inline constexpr Color colorGold = Color::Hex(0xFEE433);
inline constexpr Color colorGreen = Color::Hex(0x51FE33);
inline constexpr Color colorOrange = Color::Hex(0xFE5E33);
inline constexpr Color colorOrangeBright = Color::Hex(0xFF9072);
inline constexpr Color colorMatchResultGreen = Color::Hex(0x2DFF80);
inline constexpr Color colorMatchResultRed = Color::Hex(0xFF342D);
inline constexpr Color colorGradientItemBgLocked1 = Color::Hex(0x6CD7F2);
inline constexpr Color colorGradientItemBgLocked2 = Color::Hex(0x4CA7FC);
inline constexpr Color colorGradientItemChallengeBgLocked1 = Color::Hex(0xFFB5A0);
inline constexpr Color colorGradientItemChallengeBgLocked2 = Color::Hex(0xFE683F);
inline constexpr Color colorGradientItemBgUnlocked1 = Color::Hex(0x6CF2CB);
inline constexpr Color colorGradientItemBgUnlocked2 = Color::Hex(0x4DFC9F);
inline constexpr Color colorGradientSpecialItemBgLocked1 = Color::Hex(0xFEE433);
inline constexpr Color colorGradientSpecialItemBgLocked2 = Color::Hex(0xFE9E33);
inline constexpr Color colorGradientSpecialItemBgUnlocked1 = Color::Hex(0x6CF2CB);
inline constexpr Color colorGradientSpecialItemBgUnlocked2 = Color::Hex(0x4DFC9F);
inline constexpr Color colorGradientSpecialItemBgSelected1 = Color::Hex(0xFFA992);
inline constexpr Color colorGradientSpecialItemBgSelected2 = Color::Hex(0xFE5E33);
inline constexpr Color colorLeaderboardChallengeEntryTop = Color::Hex(0xDE06FF);
inline constexpr Color colorLeaderboardChallengeEntryMain1 = Color::Hex(0x7F08FF);
inline constexpr Color colorLeaderboardChallengeEntryMain2 = Color::Hex(0x8F28FF);
inline constexpr Color colorLeaderboardChallengeEntryPlayer = Color::Hex(0xFF7508);
inline constexpr Color colorLeaderboardStickedBorder = Color::Hex(0xFFA156);
inline constexpr Color colorChallengePlayer = Color::Hex(0xF17B06);
inline constexpr Color colorChallengeOpponent = Color::Hex(0x0A6CD0);

}  // namespace gb::ProjectConstants
