#pragma once

#include "base/color.h"
#include "engine/text/text_style.h"
#include "engine/ui/placeable.h"
#include "game/project_constants.h"

/// The look of the whole interface. Lengths are canvas units: the canvas is 2048 high, and layouts
/// may count on a width of 1152.
namespace gb::theme {

inline constexpr float kDesignWidth = 1152;
inline constexpr float kMargin = 36;
inline constexpr float kGap = 24;
/// What the advertising banner may cover at the bottom.
inline constexpr float kBannerHeight = 150;
/// The row of the back button and the counters, and the title under it.
inline constexpr float kHeaderHeight = 360;

inline constexpr float kButtonWidth = 560;
inline constexpr float kButtonHeight = 160;
inline constexpr float kSmallButtonHeight = 116;
inline constexpr float kIconButtonSide = 132;
inline constexpr float kPanelWidth = 940;

/// The pivot that puts the fingertip of the "hand" sprite on the spot.
inline constexpr ui::Anchor kFingertip{0.4f, 0.92f};

/// The outline of every picture and letter.
inline constexpr Color kInk = Color::Hex(0x241C55);
inline constexpr Color kDimmer = Color::Hex(0x0E0A2A);
inline constexpr Color kPaleBlue = Color::Hex(0xCFE9FF);
inline constexpr Color kSunlight = Color::Hex(0xFFF2A0);

/// The two colours of a surface.
struct Tone {
  Color top;
  Color bottom;
};

/// Go ahead: claim, buy, play.
inline constexpr Tone kGreen{Color::Hex(0x7DF252), Color::Hex(0x1FC04A)};
inline constexpr Tone kYellow{ProjectConstants::colorGold, Color::Hex(0xFE9E33)};
inline constexpr Tone kOrange{Color::Hex(0xFFA552), ProjectConstants::colorOrange};
inline constexpr Tone kRed{Color::Hex(0xFF7D5E), Color::Hex(0xE83335)};
inline constexpr Tone kBlue{ProjectConstants::colorGradientItemBgLocked1, Color::Hex(0x3A8CF8)};
inline constexpr Tone kViolet{Color::Hex(0xD07DFF), Color::Hex(0x8A35EE)};
inline constexpr Tone kGrey{Color::Hex(0xC3C8DC), Color::Hex(0x7C82A3)};

// Backdrops of full screens.
inline constexpr Tone kDusk{Color::Hex(0x3192F4), Color::Hex(0x992DFB)};
inline constexpr Tone kLagoon{Color::Hex(0x2FC8F0), Color::Hex(0x3656E6)};
inline constexpr Tone kNight{Color::Hex(0x7A2BD8), Color::Hex(0x2A1C80)};

/// White, outlined type of that size.
inline TextStyle Lettering(float size, Color color = kWhite) {
  return {.size = size,
          .color = color,
          .outline = 0.1f,
          .outlineColor = kInk,
          .shadow = {0, -0.07f},
          .shadowColor = kInk};
}

inline const TextStyle kAmountText = Lettering(104, ProjectConstants::colorGold);
inline const TextStyle kTitleText = Lettering(80);
inline const TextStyle kHeadingText = Lettering(64);
inline const TextStyle kButtonText = Lettering(60);
inline const TextStyle kBodyText = Lettering(50);
inline const TextStyle kCaptionText = Lettering(40);

}  // namespace gb::theme
