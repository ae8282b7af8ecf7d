#pragma once

#include <string>
#include <vector>

#include "models/geometry/solid.h"
#include "models/language/shapes.h"
#include "models/language/syntax.h"

namespace gb::baker {

/// What the `object` or `scenery` statement says about the whole model.
struct Header {
  SourceLine line;
  bool isObject = false;
  /// An object's longest side in centimetres; its source may use any unit.
  double size = 0;
  std::string sound;
  int groups = 0;
  /// The most triangles that may be drawn.
  int budget = 0;
  /// Degrees from above and from the right at which its picture is taken.
  std::optional<Point2> view;
};

struct Design {
  Header header;
  std::vector<Solid> solids;
};

/// Runs a source. Endless `detail` gives a rough shape, good for measuring. Throws `SourceError`.
Design Interpret(const Source& source, const Detail& detail);

}  // namespace gb::baker
