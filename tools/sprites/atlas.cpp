/*
 * Lays sprites out in rows and draws them into one bitmap, either a page with its text index or a
 * sheet for viewing. ArrangeInRows only computes places, in the order of the list it gets, and the
 * drawing loops match sprite and place by index. The list must therefore not be reordered between
 * the two steps.
 */
#include "atlas.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "effects.h"

namespace gb::baker {
namespace {

/// The most that every OpenGL ES 3 driver takes.
constexpr int kPageSide = 2048;
constexpr int kSheetWidth = 2600;
// Pixels kept around each picture on every side, so neighbours in a row are twice this apart.
constexpr int kFrame = 6;
constexpr Pixel kSheetGround{0.33f, 0.62f, 0.85f, 1};

struct Place {
  int x = 0;
  int y = 0;
};

// Places are the top left corners of the pictures themselves, inside their frames; width and
// height include the frames.
struct Rows {
  std::vector<Place> places;
  int width = 0;
  int height = 0;
};

Rows ArrangeInRows(const std::vector<BakedSprite>& sprites, int width) {
  Rows rows;
  Place cursor;
  for (const BakedSprite& sprite : sprites) {
    const int cellWidth = sprite.picture.Width() + 2 * kFrame;
    // A picture 100 wide takes 112, so 18 fit in a row of 2048 and the next one starts a new row
    // below everything placed so far.
    if (cursor.x + cellWidth > width) {
      cursor = {0, rows.height};
    }
    rows.places.push_back({cursor.x + kFrame, cursor.y + kFrame});
    rows.height = std::max(rows.height, cursor.y + sprite.picture.Height() + 2 * kFrame);
    cursor.x += cellWidth;
    rows.width = std::max(rows.width, cursor.x);
  }
  return rows;
}

void CopyFramed(Bitmap& page, const Bitmap& picture, Place place) {
  for (int y = -kFrame; y < picture.Height() + kFrame; ++y) {
    for (int x = -kFrame; x < picture.Width() + kFrame; ++x) {
      // Clamping picks the nearest edge pixel for the frame. The page is written without a bounds
      // check, so the place needs kFrame free pixels all round, as ArrangeInRows leaves.
      page.At(place.x + x, place.y + y) =
          picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
  }
}

}  // namespace

AtlasPage PackPage(std::vector<BakedSprite> sprites, const std::string& pageFile) {
  // Similar heights end up in the same row, which wastes less space. Equal ones keep their given
  // order, so the page does not vary between runs.
  std::ranges::stable_sort(sprites, std::greater{},
                           [](const BakedSprite& sprite) { return sprite.picture.Height(); });
  const Rows rows = ArrangeInRows(sprites, kPageSide);
  if (rows.height > kPageSide) {
    throw std::runtime_error(pageFile + " is full; lower some data-scale");
  }

  Bitmap page(rows.width, rows.height);
  std::ostringstream index;
  index << "page " << pageFile << ' ' << page.Width() << ' ' << page.Height() << '\n';
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const BakedSprite& sprite = sprites[i];
    const Place place = rows.places[i];
    CopyFramed(page, sprite.picture, place);
    index << "sprite " << sprite.name << ' ' << place.x << ' ' << place.y << ' '
          << sprite.picture.Width() << ' ' << sprite.picture.Height() << ' '
          << sprite.pixelsPerUnit;
    for (const int border : sprite.border) {
      index << ' ' << border;
    }
    index << '\n';
  }
  return {std::move(page), index.str()};
}

Bitmap ContactSheet(const std::vector<BakedSprite>& sprites) {
  const Rows rows = ArrangeInRows(sprites, kSheetWidth);
  Bitmap sheet(kSheetWidth, rows.height);
  for (int y = 0; y < sheet.Height(); ++y) {
    std::fill_n(&sheet.At(0, y), sheet.Width(), kSheetGround);
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    DrawOver(sheet, sprites[i].picture, rows.places[i].x, rows.places[i].y);
  }
  return sheet;
}

}  // namespace gb::baker
