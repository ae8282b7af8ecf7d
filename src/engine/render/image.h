#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "base/result.h"
#include "engine/render/color32.h"

namespace gb {

/// A rectangle of whole pixels. Where it is used says whether y counts from the top or the bottom.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect Intersection(const PixelRect& a, const PixelRect& b);
/// The smallest rectangle around both; an empty one does not count.
PixelRect Union(const PixelRect& a, const PixelRect& b);

/// When the decoding of a picture from outside gives up: past the deadline on the real clock, once
/// a stop is asked, or once the owner of the picture has died. The decoders ask it as they read
/// the compressed bytes, between rows and between scans.
struct DecodeBudget {
  /// What a picture from outside may take, on whichever thread decodes it.
  static constexpr std::chrono::milliseconds kDownloaded{1500};

  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  std::stop_token stop;
  Lifetime owner = Lifetime::Forever();

  static DecodeBudget For(std::chrono::steady_clock::duration time, std::stop_token stop = {},
                          Lifetime owner = Lifetime::Forever()) {
    return {std::chrono::steady_clock::now() + time, std::move(stop), std::move(owner)};
  }
  bool IsSpent() const {
    return stop.stop_requested() || !owner.IsAlive() || std::chrono::steady_clock::now() > deadline;
  }
};

/// Pixels in memory: RGBA with straight alpha, rows from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// The most that a picture from outside may declare. Real creatives are a few hundred pixels
  /// wide; this keeps a screen full of the largest within a few tens of megabytes.
  static constexpr int kLargestDownloadedSide = 2048;
  static constexpr std::int64_t kLargestDownloadedArea = 1024 * 1024;
  /// A progressive JPEG is decoded again with each scan. Encoders write about ten.
  static constexpr int kMostDownloadedScans = 100;

  /// Reads PNG, JPEG or SVG of the game's own. The error of `Load` names the file.
  static Result<Image> Load(const std::string& path);
  static Result<Image> Decode(std::string_view bytes);

  /// For bytes from outside: a PNG or a JPEG, told by its signature, goes to that format's decoder
  /// alone, which refuses a declared size past the limits above before it allocates anything,
  /// checks every chunk's CRC, and takes a warning, a cut or a spent budget for a failure. Made
  /// for hostile input; it does not touch the file system. The error of `LoadDownloaded` names
  /// the file.
  static Result<Image> DecodeDownloaded(std::string_view bytes, const DecodeBudget& budget = {});
  static Result<Image> LoadDownloaded(const std::string& path, const DecodeBudget& budget = {});
  /// Whether the bytes start like a picture that `DecodeDownloaded` would try.
  static bool HasDownloadedSignature(std::string_view bytes);

  Result<std::string> EncodePng() const;
  Result<> SavePng(const std::string& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color32& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Color32& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  std::span<Color32> Pixels() { return pixels_; }
  std::span<const Color32> Pixels() const { return pixels_; }

  /// Copies `source` with its top left corner at (x, y); what falls outside is dropped.
  void Paste(const Image& source, int x, int y);
  /// Parts of `area` (from the top) that lie outside the image come back as `outside`.
  Image Cropped(const PixelRect& area, Color32 outside = {0, 0, 0, 0}) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace gb
