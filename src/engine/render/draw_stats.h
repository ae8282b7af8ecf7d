#pragma once

namespace gb {

/// What one frame asked of the graphics driver.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace gb
