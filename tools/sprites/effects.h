#pragma once

#include "bitmap.h"

namespace gb::baker {

/// The picture with a dark line of that width around its shape, heavier at the bottom.
Bitmap Outlined(const Bitmap& picture, float width);

/// A soft blur that reaches about that many pixels along each axis.
Bitmap Blurred(const Bitmap& picture, int reachX, int reachY);

/// The shape of the picture in plain white.
Bitmap Silhouette(const Bitmap& picture);

/// Lays the picture over the target with its top left corner at (left, top).
void DrawOver(Bitmap& target, const Bitmap& picture, int left, int top);

}  // namespace gb::baker
