#pragma once

#include <filesystem>
#include <functional>

#include "sprites/bitmap.h"

namespace gb::baker {

/// Writes a silent MP4 file of opaque pictures, all of one size. `draw` is given each picture's
/// place in the video, from 0 up to 1. Throws on any failure.
void WriteVideo(const std::filesystem::path& file, int seconds,
                const std::function<Bitmap(float progress)>& draw);

}  // namespace gb::baker
