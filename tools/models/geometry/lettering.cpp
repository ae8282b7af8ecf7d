/*
 * Spells text as convex pieces by drawing each character with a pen of fixed width. Letter looks
 * up the strokes of a character, scales their grid points to the wanted height and passes each run
 * to Stroke, whose quads it collects. The origin moves on by one advance per character, blanks
 * included.
 */
#include "models/geometry/lettering.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace gb::baker {
namespace {

constexpr Point2 kGlyphSize{4, 6};
constexpr double kAdvance = 6;
constexpr double kPenWidth = 1.25;

/// Pen strokes, separated by blanks; each is a run of points written as an x and a y digit.
const std::map<char, std::string_view> kGlyphs = {
    {'A', "000516364540 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340"},
    {'L', "060040"},
    {'M', "0006 062346 4640"},
    {'N', "0006 0640 4046"},
    {'O', "010516364541301001"},
    {'P', "00063645433202"},
    {'Q', "010516364541301001 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0603204346"},
    {'W', "0600 002340 4046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "0646 4600 0040"},
    {'0', "010516364541301001"},
    {'1', "1526 2620"},
    {'2', "05163645440100 0040"},
    {'3', "05163645443323 334241301001"},
    {'4', "060242 3530"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "06464510"},
    {'8', "130405163645443313 130201103041423313"},
    {'9', "10304145361605041343"},
    {'+', "0343 2125"},
    {'-', "1333"},
    {'=', "0242 0444"},
    {'.', "2021"},
    {':', "2122 2425"},
    {'/', "1036"},
    {'!', "2623 2120"},
    {'?', "05163645442322 1030"},
    {'$', "45150413334231 3101 2026"},
    {'%', "0046 0506 4041"},
    {'*', "0145 0541"},
    {' ', ""},
};

}  // namespace

std::optional<std::vector<Contour>> Letter(std::string_view text, double height) {
  // The pen sticks out by half its width above and below the grid, so the height is shared among 6
  // + 1.25 units.
  const double unit = height / (kGlyphSize.y + kPenWidth);
  // Still in grid units. Two characters are 4 + 6 = 10 wide, so the first starts at (-5, -3).
  Point2 origin =
      -(kGlyphSize + Point2(kAdvance * (static_cast<double>(text.size()) - 1), 0)) / 2.0;
  std::vector<Contour> pieces;
  // The character is unsigned because std::toupper is undefined for negative values other than
  // EOF.
  for (const unsigned char character : text) {
    const auto glyph = kGlyphs.find(static_cast<char>(std::toupper(character)));
    if (glyph == kGlyphs.end()) {
      return std::nullopt;
    }
    for (std::string_view rest = glyph->second; !rest.empty();) {
      Contour line;
      // Takes two digits per point, so a run in the table must have an even number of them.
      for (; !rest.empty() && rest[0] != ' '; rest.remove_prefix(2)) {
        line.push_back((origin + Point2(rest[0] - '0', rest[1] - '0')) * unit);
      }
      // Skips the blank between two runs; after the last run there is nothing to remove.
      rest.remove_prefix(rest.empty() ? 0 : 1);
      std::ranges::move(Stroke(line, kPenWidth * unit), std::back_inserter(pieces));
    }
    origin.x += kAdvance;
  }
  return pieces;
}

}  // namespace gb::baker
