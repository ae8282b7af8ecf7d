/*
 * Turns a parsed source into a finished model that keeps to its triangle budgets. A first rough
 * pass only measures the design; then the source is interpreted again at ever coarser detail until
 * the intact shape and, for objects, the fragments are small enough. Each attempt builds its
 * solids anew, and from these come the parts, the colours and the fragments. Faults are thrown as
 * `SourceError` with the header's line.
 */
#include "models/bake/bake_model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

#include "models/bake/checks.h"
#include "models/bake/fracture.h"
#include "models/bake/mesh_builder.h"
#include "models/language/interpreter.h"
#include "models/language/placement.h"

namespace gb::baker {
namespace {

constexpr double kMetresPerCentimetre = 0.01;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The finest detail of an object, as shares of its longest side, and of scenery, in centimetres.
constexpr Detail kObjectDetail{.tolerance = 1.0 / 800, .longestEdge = 1.0 / 6.5};
constexpr Detail kSceneryDetail{.tolerance = 0.08, .longestEdge = 22};
/// The factors from one level of detail to the next, which are tried until the budgets are met.
constexpr Detail kCoarsening{.tolerance = 1.35, .longestEdge = 1.08};
// The ninth level has 1.35^8, about 11 times the first tolerance, and 1.08^8, about 1.9 times its
// edge length.
constexpr int kDetailLevels = 9;

// An object 20 cm long gets voxels of about 2.8 mm.
constexpr double kVoxelsPerObject = 72;
constexpr double kSceneryVoxel = 0.006;
/// In centimetres; it bounds the memory that scenery's voxels take.
constexpr double kLongestScenery = 250;
constexpr int kGridMargin = 2;

constexpr double kChunkWidth = 0.042;
constexpr int kLeastAskedFragments = kFewestFragments + 4;
constexpr int kMostAskedFragments = 96;
constexpr int kFewestCoarseFragments = 28;

constexpr Point2 kUprightView{20, 25};
constexpr Point2 kFlatView{52, 25};
/// An object lower than this share of its length is looked at from further above.
constexpr double kFlatness = 0.36;

std::vector<Face> FacesOf(const std::vector<Solid>& solids, const std::string& part) {
  std::vector<Face> faces;
  for (const Solid& solid : solids) {
    if (solid.part == part) {
      faces.insert(faces.end(), solid.faces.begin(), solid.faces.end());
    }
  }
  return faces;
}

// Works in the source's own units, before scaling: an object 40 units long gets a tolerance of
// 0.05 and edges up to about 6.2. Scenery that is too long is refused here, before any detailed
// build.
Detail FinestDetail(const Design& sketch) {
  const double longest = BoundsOf(sketch.solids).Longest();
  if (sketch.header.isObject) {
    return {longest * kObjectDetail.tolerance, longest * kObjectDetail.longestEdge};
  }
  if (longest > kLongestScenery) {
    throw SourceError(sketch.header.line,
                      fmt::format("scenery is at most {} cm long", kLongestScenery));
  }
  return kSceneryDetail;
}

/// Interprets the source and brings it to its true size, in metres.
Design BuildDesign(const Source& source, const Detail& detail) {
  Design design = Interpret(source, detail);
  Matrix matrix = glm::scale(Matrix(1), Point(kMetresPerCentimetre));
  if (design.header.isObject) {
    const Bounds bounds = BoundsOf(design.solids);
    // The matrices apply in reverse order: the object is centred, scaled to its stated size in
    // centimetres, then turned into metres. With size 20 and a longest side of 40 the factor is
    // 0.5 * 0.01, which gives 0.2 m. Scenery gets only the last step.
    matrix = glm::scale(matrix, Point(design.header.size / bounds.Longest()));
    matrix = glm::translate(matrix, -bounds.Center());
  }
  std::erase_if(design.solids, [](const Solid& solid) { return solid.faces.empty(); });
  for (Solid& solid : design.solids) {
    Transform(solid.faces, matrix);
  }
  BuryHiddenFaces(design.solids);
  return design;
}

int CountTriangles(const Design& design) {
  int count = 0;
  for (const Solid& solid : design.solids) {
    count += baker::CountTriangles(solid.faces);
  }
  return count;
}

std::vector<ModelPart> BuildParts(const std::vector<Solid>& solids, double voxel) {
  std::vector<ModelPart> parts;
  for (const Solid& first : solids) {
    // Solids may share a part name. The first one creates the part with the faces of all of them,
    // and the others are skipped.
    if (std::ranges::count(parts, first.part, &ModelPart::name) > 0) {
      continue;
    }
    // The grid holds every solid of the same stage, not just those of this part. The stage is
    // taken from the part's first solid.
    std::vector<Solid> stage;
    std::ranges::copy_if(solids, std::back_inserter(stage),
                         [&](const Solid& solid) { return solid.stage == first.stage; });
    parts.push_back(
        {first.part, BuildMesh(FacesOf(solids, first.part), VoxelGrid(stage, voxel, kGridMargin))});
  }
  return parts;
}

std::array<std::uint8_t, 4> CommonestColor(const std::vector<Solid>& solids) {
  std::map<Rgb, double> areas;
  for (const Solid& solid : solids) {
    for (const Face& face : solid.faces) {
      // Buried faces add no area but still enter their colour, so the map has an entry as soon as
      // there is one face. `max_element` is dereferenced below and needs that.
      areas[face.surface.color] += face.buried ? 0 : glm::length(face.AreaNormal());
    }
  }
  const Rgb color =
      std::ranges::max_element(areas, {}, [](const auto& a) { return a.second; })->first;
  return {color[0], color[1], color[2], 255};
}

/// The engine's Euler angles for turning by the view's yaw and then tipping towards the camera.
Point PreviewRotation(const Point2& view) {
  // The right-hand matrix acts first, so the yaw comes before the tipping. glm indexes by column
  // and then row, and the angles below are read from the product in that way.
  const Matrix m = Rotation({-view.x, 0, 0}) * Rotation({0, view.y, 0});
  return glm::degrees(
      Point(std::asin(-m[2][1]), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

/// False if even the fewest fragments have too many triangles.
bool AddFragments(Model& model, const Design& design, double voxel) {
  const VoxelGrid grid(design.solids, voxel, kGridMargin);
  const Fracturer fracturer(design.solids, grid);
  int count =
      std::clamp(fracturer.CountChunks(kChunkWidth), kLeastAskedFragments, kMostAskedFragments);
  // Asks for a quarter fewer fragments after each failure, such as 96, 72, 54, 40. The `max` makes
  // the count land exactly on the lowest value, so the equality test below is sure to end the
  // loop.
  while (true) {
    model.fragments = fracturer.Break(count, design.header.groups);
    if (baker::CountTriangles(model.fragments) <= kMostFragmentTriangles) {
      break;
    }
    if (count == kLeastAskedFragments) {
      return false;
    }
    count = std::max(count * 3 / 4, kLeastAskedFragments);
  }
  // Half the count that fitted, but at least 28: from 96 it asks for 48, from 40 for 28.
  model.coarseFragments =
      fracturer.Break(std::max(count / 2, kFewestCoarseFragments), design.header.groups);
  return true;
}

/// Empty if the design is too finely cut for its budgets.
std::optional<Model> BuildModel(const Design& design) {
  const Header& header = design.header;
  // Checked first, so a design over its budget costs no voxel grids or fragments.
  if (CountTriangles(design) > header.budget) {
    return std::nullopt;
  }
  const Bounds bounds = BoundsOf(design.solids);
  const double voxel = header.isObject ? bounds.Longest() / kVoxelsPerObject : kSceneryVoxel;
  // An object 20 cm long counts as flat below 7.2 cm. A view given in the header takes precedence.
  const bool isFlat = bounds.Size().y < kFlatness * bounds.Longest();
  Model model{
      .parts = BuildParts(design.solids, voxel),
      .size = bounds.Size(),
      .groupCount = static_cast<std::uint16_t>(header.groups),
      .sound = header.sound,
      .particleColor = CommonestColor(design.solids),
      .previewRotation = PreviewRotation(header.view.value_or(isFlat ? kFlatView : kUprightView))};
  if (header.isObject && !AddFragments(model, design, voxel)) {
    return std::nullopt;
  }
  return model;
}

}  // namespace

Model BakeModel(const Source& source) {
  // Infinite limits give the crudest shape, which is enough to read the header and measure the
  // bounds.
  Design design = Interpret(source, {kInfinity, kInfinity});
  Detail detail = FinestDetail(design);
  for (int level = 0; level < kDetailLevels; ++level) {
    design = BuildDesign(source, detail);
    // Already the detail for the next round; `design` keeps the one it was built with.
    detail = {detail.tolerance * kCoarsening.tolerance,
              detail.longestEdge * kCoarsening.longestEdge};
    if (std::optional<Model> model = BuildModel(design)) {
      // A fault ends the bake at once, without trying coarser levels. Scenery has no fragments and
      // is not checked.
      if (const auto fault = design.header.isObject ? FindFault(*model) : std::nullopt) {
        throw SourceError(design.header.line, *fault);
      }
      return std::move(*model);
    }
  }
  // `design` is still the coarsest attempt here, so its count is the lowest detail's. The budget
  // for the broken object is named too, as either limit may have failed.
  throw SourceError(
      design.header.line,
      fmt::format("too many triangles: {} at the coarsest, where {} are allowed "
                  "whole and {} broken",
                  CountTriangles(design), design.header.budget, kMostFragmentTriangles));
}

}  // namespace gb::baker
