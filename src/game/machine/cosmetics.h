/*
 * The looks the machine can wear, each with a text form. The controller saves a look as its
 * integer and puts the text of blades and stickers into asset names, so a value keeps its number
 * and its spelling once it is in use.
 */
#pragma once

#include <string_view>

namespace gb {

/// The skin of the blades.
enum class GearType : int { Metal, Rust, Rainbow, White, Gold, BlackMetal, Wood, Bone, Count };

/// The colour of the machine's body.
enum class ShredderType : int {
  DefaultBlue,
  Green,
  Red,
  Purple,
  Gray,
  Pink,
  Black,
  LightBlue,
  Orange,
  Count,
};

/// `Count`, like any negative value, stands for an empty sticker place.
enum class StickerType : int {
  Omg,
  Heart,
  Yolo,
  Lol,
  Spray,
  Skull,
  Peace,
  Mega,
  Star,
  Skull2,
  Count
};

// The value indexes the table unchecked, so it has to lie between 0 and `Count`, and the names
// have to follow the order of the enum.
constexpr std::string_view ToString(GearType type) {
  constexpr std::string_view kNames[] = {"Metal",      "Rust", "Rainbow", "White", "Gold",
                                         "BlackMetal", "Wood", "Bone",    "Count"};
  return kNames[static_cast<int>(type)];
}

constexpr std::string_view ToString(ShredderType type) {
  constexpr std::string_view kNames[] = {"DefaultBlue", "Green", "Red",       "Purple", "Gray",
                                         "Pink",        "Black", "LightBlue", "Orange", "Count"};
  return kNames[static_cast<int>(type)];
}

// A negative value, though valid for an empty place, would read before the table. Rule it out
// before asking for a name.
constexpr std::string_view ToString(StickerType type) {
  constexpr std::string_view kNames[] = {"Omg",   "Heart", "Yolo", "Lol",    "Spray", "Skull",
                                         "Peace", "Mega",  "Star", "Skull2", "Count"};
  return kNames[static_cast<int>(type)];
}

}  // namespace gb
