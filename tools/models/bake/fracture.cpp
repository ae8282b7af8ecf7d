/*
 * Breaks solids into fragments, one for each Voronoi cell that holds any surface. The constructor
 * lists the voxels with matter; Break samples them for seeds, cuts the solids to each cell, builds
 * a mesh and hull about the fragment's own centre, and then links fragments whose voxels touch.
 * Linking takes seeds and fragments to share their index, so a cell without a mesh must lose its
 * seed first.
 */
#include "models/bake/fracture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "models/bake/clusters.h"
#include "models/bake/mesh_builder.h"
#include "models/geometry/clip.h"

namespace gb::baker {
namespace {

constexpr std::size_t kMostNeighbours = 8;
constexpr std::size_t kMostHullPoints = 12;
constexpr std::size_t kMostSamples = 12000;
/// Buttons, eyes and the like that are smaller than this come off in one piece.
constexpr double kLargestTrinket = 0.022;
constexpr double kCapTolerance = 0.00025;
/// Where solids overlap, each one's break lies this much in front of the one before, so that the
/// later one shows.
constexpr double kCapStep = 0.00002;
constexpr int kCapSteps = 16;
constexpr std::uint8_t kBrokenGloss = 20;

/// The nearest walls come first, as they cut away the most.
std::vector<Plane> WallsOf(const std::vector<Point>& seeds, int cell) {
  std::vector<Plane> walls;
  for (const Point& other : seeds) {
    // Each wall is the plane halfway to another seed, facing away from this one. Seeds at x = 0
    // and x = 2 give the normal (1, 0, 0) and w = -1. An equal seed is skipped because a zero
    // vector cannot be normalised.
    if (other != seeds[cell]) {
      const Point normal = glm::normalize(other - seeds[cell]);
      walls.emplace_back(normal, -glm::dot(normal, (other + seeds[cell]) / 2.0));
    }
  }
  std::ranges::stable_sort(walls, {},
                           [&](const Plane& wall) { return -Distance(wall, seeds[cell]); });
  return walls;
}

bool IsBeyond(const Bounds& bounds, const Plane& wall) {
  // The half extent is projected onto the normal. With the centre 1.5 outside an axis-aligned wall
  // and a half width of 1, no part of the box reaches the cell.
  return Distance(wall, bounds.Center()) > glm::dot(glm::abs(Point(wall)), bounds.Size() / 2.0);
}

/// Starts from the far ends and keeps adding the point that the hull so far misses by the most.
std::vector<glm::vec3> HullOf(const ModelMesh& mesh) {
  struct Extreme {
    glm::vec3 direction;
    glm::vec3 point;
  };
  std::vector<Extreme> extremes;
  // The base-5 digits of code, less 2, give each direction: 7 becomes (2, 1, 0) and then (0, -1,
  // -2). Code 62 is the zero vector and is left out.
  for (int code = 0; code < 125; ++code) {
    if (const glm::vec3 step = glm::vec3(code % 5, code / 5 % 5, code / 25) - 2.0f;
        step != glm::vec3(0)) {
      const auto reach = [&](const ModelVertex& vertex) { return glm::dot(vertex.position, step); };
      extremes.push_back(
          {glm::normalize(step), std::ranges::max(mesh.vertices, {}, reach).position});
    }
  }
  std::vector<glm::vec3> hull{extremes.front().point};
  const auto shortfall = [&](const Extreme& extreme) {
    float least = std::numeric_limits<float>::infinity();
    for (const glm::vec3& point : hull) {
      least = std::min(least, glm::dot(extreme.point - point, extreme.direction));
    }
    return least;
  };
  while (hull.size() < kMostHullPoints) {
    const Extreme worst = std::ranges::max(extremes, {}, shortfall);
    // At zero the hull reaches as far as the mesh in every direction tried. A point already in the
    // hull scores at most zero, so none is added twice.
    if (shortfall(worst) <= 0) {
      break;
    }
    hull.push_back(worst.point);
  }
  return hull;
}

bool HasRoom(const ModelFragment& fragment) {
  return fragment.neighbours.size() < kMostNeighbours;
}

// Writes both directions at once, which keeps the links mutual as FindFault demands.
void Link(std::vector<ModelFragment>& fragments, int a, int b) {
  fragments[a].neighbours.push_back(static_cast<std::uint16_t>(b));
  fragments[b].neighbours.push_back(static_cast<std::uint16_t>(a));
}

// The loner itself and full fragments count as infinitely far. The loner must have no links yet,
// or the nearest could already be one of them.
void LinkToNearest(std::vector<ModelFragment>& fragments, int loner) {
  const auto distance = [&](const ModelFragment& other) {
    const bool isCandidate = &other != &fragments[loner] && HasRoom(other);
    return isCandidate ? glm::distance(other.center, fragments[loner].center)
                       : std::numeric_limits<float>::infinity();
  };
  const auto nearest = std::ranges::min_element(fragments, {}, distance);
  Link(fragments, loner, static_cast<int>(nearest - fragments.begin()));
}

void AssignGroups(std::vector<ModelFragment>& fragments, int groups) {
  std::vector<Point> centers;
  centers.reserve(fragments.size());
  for (const ModelFragment& fragment : fragments) {
    centers.emplace_back(fragment.center);
  }
  const std::vector<Point> groupCenters = ClusterCenters(centers, groups);
  for (ModelFragment& fragment : fragments) {
    fragment.group = static_cast<std::uint16_t>(NearestIndex(groupCenters, fragment.center));
  }
}

void MarkTriangle(const VoxelGrid& grid, const Point& a, const Point& b, const Point& c,
                  std::vector<bool>& marks) {
  const double longest = std::max(glm::distance(a, b), glm::distance(a, c));
  // The extra step keeps the divisor above zero when the triangle has shrunk to a point. Edges of
  // 2.5 voxels get 4 steps of 0.625 voxels, so the samples lie closer than the grid.
  const double steps = std::ceil(longest / grid.Spacing()) + 1;
  for (int u = 0; u <= steps; ++u) {
    for (int v = 0; u + v <= steps; ++v) {
      marks[grid.IndexOf(grid.Nearest(a + (b - a) * (u / steps) + (c - a) * (v / steps)))] = true;
    }
  }
}

}  // namespace

Fracturer::Fracturer(const std::vector<Solid>& solids, const VoxelGrid& grid)
    : solids_(solids), grid_(grid) {
  std::vector<bool> onSurface(grid.Count());
  for (const Solid& solid : solids) {
    bounds_.push_back(BoundsOf(solid.faces));
    for (const Face& face : solid.faces) {
      for (std::size_t i = 2; i < face.corners.size(); ++i) {
        MarkTriangle(grid, face.corners[0].position, face.corners[i - 1].position,
                     face.corners[i].position, onSurface);
      }
    }
  }
  for (int index = 0; index < grid.Count(); ++index) {
    if (onSurface[index] || grid.IsFilled(index)) {
      matter_.push_back(index);
    }
  }
}

int Fracturer::CountChunks(double width) const {
  std::set<int> blocks;
  for (const int index : matter_) {
    // Voxel coordinates are rescaled to units of width, so that voxels in the same block share an
    // index and the set counts them once.
    blocks.insert(grid_.IndexOf(Point(grid_.VoxelOf(index)) * grid_.Spacing() / width));
  }
  return static_cast<int>(blocks.size());
}

std::vector<ModelFragment> Fracturer::Break(int count, int groups) const {
  std::vector<Point> samples;
  // The | 1 lifts a zero stride to 1, without which the loop would not advance. 50000 voxels give
  // 4 | 1 = 5 and 10000 samples; below 24000 voxels all are used.
  const std::size_t stride = (matter_.size() / kMostSamples) | 1;
  for (std::size_t i = 0; i < matter_.size(); i += stride) {
    samples.push_back(grid_.PositionOf(grid_.VoxelOf(matter_[i])));
  }
  const std::vector<Point> seeds = ClusterCenters(samples, count);

  std::vector<ModelFragment> fragments;
  std::vector<Point> usedSeeds;
  for (int cell = 0; cell < std::ssize(seeds); ++cell) {
    const std::vector<Face> faces = CutCell(seeds, cell);
    const Point center = BoundsOf(faces).Center();
    if (ModelMesh mesh = BuildMesh(faces, grid_, center); !mesh.indices.empty()) {
      std::vector<glm::vec3> hull = HullOf(mesh);
      fragments.push_back({center, std::move(mesh), std::move(hull)});
      usedSeeds.push_back(seeds[cell]);
    }
  }
  LinkNeighbours(usedSeeds, fragments);
  if (groups > 0) {
    AssignGroups(fragments, groups);
  }
  return fragments;
}

std::vector<Face> Fracturer::CutCell(const std::vector<Point>& seeds, int cell) const {
  const std::vector<Plane> walls = WallsOf(seeds, cell);
  std::vector<Face> faces;
  int overlap = 0;
  for (std::size_t i = 0; i < solids_.size(); ++i) {
    const Solid& solid = solids_[i];
    if (bounds_[i].Longest() < kLargestTrinket) {
      // NearestIndex names exactly one cell, so a trinket lands whole in one fragment and is never
      // doubled.
      if (NearestIndex(seeds, bounds_[i].Center()) == cell) {
        faces.insert(faces.end(), solid.faces.begin(), solid.faces.end());
      }
      continue;
    }
    if (std::ranges::any_of(walls, [&](const Plane& wall) { return IsBeyond(bounds_[i], wall); })) {
      continue;
    }
    std::vector<Plane> ownWalls = walls;
    for (Plane& wall : ownWalls) {
      // A smaller w moves the wall away from the seed. The fourth solid to be capped has overlap 3
      // and breaks 0.00006 further out; the seventeenth starts again at 0.
      wall.w -= kCapStep * (overlap % kCapSteps);
    }
    ClippedSolid piece = ClipSolid(solid.faces, ownWalls, kCapTolerance);
    overlap += piece.caps.empty() ? 0 : 1;
    for (Face& cap : piece.caps) {
      cap.surface = {solid.inside, kBrokenGloss};
      // BuildMesh gives broken faces a fixed shade instead of casting rays.
      cap.broken = true;
      faces.push_back(std::move(cap));
    }
    std::ranges::move(piece.kept, std::back_inserter(faces));
  }
  return faces;
}

void Fracturer::LinkNeighbours(const std::vector<Point>& seeds,
                               std::vector<ModelFragment>& fragments) const {
  std::vector<int> cellOf(grid_.Count(), -1);
  std::map<std::pair<int, int>, int> contactArea;
  for (const int index : matter_) {
    const int cell = cellOf[index] = NearestIndex(seeds, grid_.PositionOf(grid_.VoxelOf(index)));
    for (int axis = 0; axis < 3; ++axis) {
      // The indices ascend, so the voxel one stride back already has its cell, and each touching
      // pair is counted once. Empty voxels hold -1. Matter must keep off the grid's first layer,
      // where there is no voxel one stride back.
      if (const int other = cellOf[index - grid_.Strides()[axis]]; other >= 0 && other != cell) {
        ++contactArea[std::minmax(cell, other)];
      }
    }
  }
  std::vector<std::pair<std::pair<int, int>, int>> contacts(contactArea.begin(), contactArea.end());
  // The widest contacts go first, as each fragment has only kMostNeighbours places. Equal ones
  // keep the map's order, so the links are repeatable.
  std::ranges::stable_sort(contacts, {}, [](const auto& contact) { return -contact.second; });
  for (const auto& [pair, area] : contacts) {
    if (HasRoom(fragments[pair.first]) && HasRoom(fragments[pair.second])) {
      Link(fragments, pair.first, pair.second);
    }
  }
  for (int i = 0; i < std::ssize(fragments); ++i) {
    if (fragments[i].neighbours.empty()) {
      LinkToNearest(fragments, i);
    }
  }
}

}  // namespace gb::baker
