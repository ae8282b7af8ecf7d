/*
 * Gives each clip name a compile-time constant, so that a misspelt name fails to build instead of
 * failing when played. Each text repeats its identifier exactly, capitals included. The views
 * point at string literals, so they stay valid for the whole run and may be stored.
 */
#pragma once

#include <string_view>

/// The clips that the game and its screens play, for `GameAudio::Play` and `PlayMusic`.
namespace gb::SoundClips {

// `GameAudio::SetShreddingAudio` starts this one when the machine stops, unless the slot machine
// screen is current or next.
inline constexpr std::string_view menuMusic = "menuMusic";
inline constexpr std::string_view casinoMusic = "casinoMusic";
inline constexpr std::string_view coinSample = "coinSample";
inline constexpr std::string_view coinsAppear = "coinsAppear";
inline constexpr std::string_view coinsHide = "coinsHide";
inline constexpr std::string_view buttonClick = "buttonClick";
inline constexpr std::string_view coinClick = "coinClick";
inline constexpr std::string_view congratulationsPopup = "congratulationsPopup";
inline constexpr std::string_view buySample = "buySample";
inline constexpr std::string_view coin1show = "coin1show";
inline constexpr std::string_view SlotMachineAutoSpinEnabled = "SlotMachineAutoSpinEnabled";
inline constexpr std::string_view SlotMachineSingleTick = "SlotMachineSingleTick";
inline constexpr std::string_view SlotMachineCoins = "SlotMachineCoins";
inline constexpr std::string_view SlotMachineReel1Stop = "SlotMachineReel1Stop";
inline constexpr std::string_view SlotMachineReel2Stop = "SlotMachineReel2Stop";
inline constexpr std::string_view SlotMachineReel3Stop = "SlotMachineReel3Stop";
inline constexpr std::string_view SlotMachineButtonClickHard = "SlotMachineButtonClickHard";
inline constexpr std::string_view SlotMachineSpinStop = "SlotMachineSpinStop";

}  // namespace gb::SoundClips
