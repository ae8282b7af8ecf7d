/*
 * Composes the videos, banners and icon that promote one game. BakeCreatives makes a Studio, which
 * rasterizes the artwork and lettering at the size each output needs, then stamps them from back
 * to front over a Sunburst. In a video those bitmaps are made once, and a frame depends only on
 * its time, given as a share of the loop. The Studio refers to the game without copying it, so the
 * game must outlive it.
 */
#include "creatives.h"

#include <cmath>
#include <numbers>

#include "drawing.h"
#include "lettering.h"
#include "video_writer.h"

namespace gb::baker {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kPropCount = 9;

/// The size of a video, and the sizes and heights of what is in it, in pixels.
struct VideoLayout {
  int width;
  int height;
  int seconds;
  float titleSize;
  float titleY;
  /// 0 for no tagline.
  float taglineSize;
  int heroSize;
  float heroY;
  float buttonHeight;
  float buttonY;
};

// The values are matched to VideoLayout's fields by position, so moving or inserting a field there
// means changing both rows.
constexpr VideoLayout kSquare{512, 512, 4, 62, 62, 0, 270, 268, 70, 452};
constexpr VideoLayout kFullScreen{432, 768, 5, 54, 140, 23, 290, 418, 72, 664};

// Takes cycles, not radians. A whole multiple of time therefore ends the loop where it began.
float Wave(float cycles) {
  return std::sin(cycles * kTurn);
}

/// Numbers that look scattered and never change.
float Scatter(int index, float step) {
  // Steps through 0..1 and wraps: with a step of 0.382, index 2 gives 0.964 and index 3 gives
  // 0.346.
  return std::fmod(0.2f + index * step, 1.0f);
}

class Studio {
 public:
  Studio(const PromotedGame& game, std::filesystem::path font)
      : game_(game), font_(std::move(font)), ink_(Mix(game.bottom, Rgb(0x0B0820), 0.62f)) {}

  /// Every motion goes through whole cycles, so the video loops without a seam.
  void WriteVideoTo(const std::filesystem::path& file, const VideoLayout& layout) const {
    const float middle = layout.width / 2.0f;
    const Sunburst backdrop(layout.width, layout.height, middle, layout.heroY, game_.top,
                            game_.bottom);
    const Bitmap hero = Hero(layout.heroSize);
    const Bitmap prop = Prop(layout.width / 8);
    const Bitmap title = Text(game_.name, layout.titleSize);
    // The tagline is rendered even when the layout has none, and the floor of 1 keeps its font
    // size above zero. It is then left undrawn below.
    const Bitmap tagline = Text(game_.tagline, std::max(layout.taglineSize, 1.0f));
    const Bitmap button = PlayButton(layout.buttonHeight);

    // Capturing by reference works because WriteVideo makes its calls to this function before it
    // returns.
    WriteVideo(file, layout.seconds, [&](float time) {
      // The rays move on by two over the loop, a whole number, so the last frame leads into the
      // first.
      Bitmap picture = backdrop.At(2 * time);
      DrawProps(picture, prop, time);
      // The absolute value turns two cycles into four hops. The hero's centre goes from 16 pixels
      // below heroY at rest to 20 above it at the top, where it also reaches full size.
      const float hop = std::abs(Wave(2 * time));
      Draw(picture, hero,
           {middle + 34 * Wave(time), layout.heroY + 16 - 36 * hop, 0.95f + 0.05f * hop,
            0.14f * Wave(2 * time + 0.25f)});
      Draw(picture, title, {middle, layout.titleY, 1, 0.02f * Wave(2 * time)});
      if (layout.taglineSize > 0) {
        Draw(picture, tagline, {middle, layout.titleY + layout.titleSize * 1.1f});
      }
      Draw(picture, button, {middle, layout.buttonY, 0.96f + 0.04f * Wave(4 * time)});
      return picture;
    });
  }

  /// 320 by 50 pixels, times the scale.
  Bitmap Banner(int scale) const {
    Bitmap picture = Sunburst(320 * scale, 50 * scale, 32.0f * scale, 25.0f * scale,
                              Mix(game_.top, game_.bottom, 0.3f), game_.bottom)
                         .At(0);
    const Bitmap title = Text(game_.name, 21.0f * scale);
    const Bitmap tagline = Text(game_.tagline, 10.0f * scale);
    Draw(picture, Hero(47 * scale), {32.0f * scale, 25.0f * scale});
    // Draw takes a centre, so half the width is added to align the left edge. The bitmaps have a
    // side margin of 0.2 em, 4.2 pixels for the title and 2 for the tagline, so starting at 60 and
    // 62 puts both texts near 64.
    Draw(picture, title, {60.0f * scale + title.Width() / 2.0f, 18.0f * scale});
    Draw(picture, tagline, {62.0f * scale + tagline.Width() / 2.0f, 38.0f * scale});
    Draw(picture, PlayButton(25.0f * scale), {276.0f * scale, 26.0f * scale});
    return picture;
  }

  Bitmap Icon() const {
    constexpr int kSide = 256;
    constexpr float kMiddle = kSide / 2.0f;
    Bitmap picture = Sunburst(kSide, kSide, kMiddle, kMiddle, game_.top, game_.bottom).At(0);
    DrawProps(picture, Prop(kSide / 6), 0);
    Draw(picture, Hero(kSide * 13 / 16), {kMiddle, kMiddle});
    // Rounding comes last so that it also cuts the props and hero at the corners.
    RoundCorners(picture, kSide * 0.22f);
    return picture;
  }

 private:
  Bitmap Hero(int size) const { return RasterizeSvg(game_.hero, size, size); }
  Bitmap Prop(int size) const { return RasterizeSvg(game_.prop, size, size); }
  Bitmap Text(std::string_view text, float size) const {
    return Lettering(font_, text, size, ink_);
  }

  // The inset takes the same length off both sides of a panel, which leaves an even white rim. At
  // a height of 70 the outer panel is about 203 by 70 and the green one 193 by 60, a rim of 5
  // pixels.
  Bitmap PlayButton(float height) const {
    const auto panel = [height](float inset, std::uint32_t top, std::uint32_t bottom) {
      const float side = height * (1 - inset);
      return RoundedPanel(static_cast<int>(side + height * 1.9f), static_cast<int>(side), side / 2,
                          Rgb(top), Rgb(bottom));
    };
    Bitmap button = panel(0, 0xFFFFFF, 0xFFFFFF);
    const Pose center{button.Width() / 2.0f, button.Height() / 2.0f};
    Draw(button, panel(0.14f, 0x6BE84F, 0x1FA836), center);
    Draw(button, Lettering(font_, "PLAY", height * 0.52f, Rgb(0x14602A)), center);
    return button;
  }

  static void DrawProps(Bitmap& picture, const Bitmap& prop, float time) {
    // The path runs from one prop height below the picture to one above it, so the jump back to
    // the start happens out of sight, even for a turned prop.
    const float travel = static_cast<float>(picture.Height() + 2 * prop.Height());
    for (int i = 0; i < kPropCount; ++i) {
      // Each prop starts at its own point of the climb and wraps once per loop, so it is back
      // there at time 1.
      const float risen = std::fmod(Scatter(i, 0.382f) + time, 1.0f);
      // From 0.5 to 1. It sets both scale and opacity, so smaller props are also fainter.
      const float nearness = 0.5f + 0.5f * Scatter(i, 0.618f);
      Draw(picture, prop,
           {picture.Width() * (i + 0.5f) / kPropCount + 10 * Wave(2 * risen),
            travel * (1 - risen) - prop.Height(), nearness, 0.5f * Wave(risen + nearness),
            0.85f * nearness});
    }
  }

  const PromotedGame& game_;
  std::filesystem::path font_;
  Pixel ink_;
};

}  // namespace

// Calls for different games may run at the same time. The key in the file names keeps their
// outputs apart, so two games must not share one.
void BakeCreatives(const PromotedGame& game, const std::filesystem::path& font,
                   const std::filesystem::path& folder) {
  const Studio studio(game, font);
  studio.WriteVideoTo(folder / (game.key + "-square.mp4"), kSquare);
  studio.WriteVideoTo(folder / (game.key + "-full.mp4"), kFullScreen);
  WritePng(studio.Banner(1), folder / (game.key + "-banner.png"));
  // The larger banner is drawn afresh at 640 by 100, not enlarged, so its text and artwork stay
  // sharp.
  WritePng(studio.Banner(2), folder / (game.key + "-banner-hd.png"));
  WritePng(studio.Icon(), folder / (game.key + "-icon.png"));
}

}  // namespace gb::baker
