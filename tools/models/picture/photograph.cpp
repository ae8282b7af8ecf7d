/*
 * Draws a mesh in software. Rasterizer projects the vertices, then fills a buffer finer than the
 * picture with the nearest triangle at each sample, and shading waits until Pixel averages a block
 * of samples. Photograph gathers those premultiplied pixels, lays a dark outline behind them and
 * divides by alpha to return straight colour. The Rasterizer keeps a reference to the mesh, which
 * must outlive it.
 */
#include "models/picture/photograph.h"

#include <algorithm>
#include <cmath>

#include "models/geometry/solid.h"
#include "models/language/placement.h"

namespace gb::baker {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Three per side make 9 samples per pixel, so the coverage of an edge pixel moves in steps of 1/9.
constexpr int kSamplesPerSide = 3;
// In pixels. It must exceed kOutlineWidth to leave room for the outline, and both sides of a
// picture must exceed twice this: a frame 21 pixels high leaves 11 for the mesh.
constexpr int kMargin = 5;
/// In lengths of the mesh.
constexpr double kCameraDistance = 3.5;
constexpr int kOutlineWidth = 2;
constexpr vec4 kOutlineColor{0.10f, 0.09f, 0.22f, 0.8f};

// Its length is close to 1, which Shade relies on when it takes the dot product without
// normalizing.
constexpr vec3 kToKeyLight{-0.45f, 0.66f, -0.60f};
constexpr vec3 kKeyLight{0.80f, 0.75f, 0.66f};
constexpr vec3 kSkyLight{0.46f, 0.50f, 0.58f};
constexpr vec3 kGroundLight{0.30f, 0.26f, 0.26f};
constexpr vec3 kRimLight{0.16f, 0.20f, 0.26f};
constexpr vec3 kToCamera{0, 0, -1};

/// What a mirror shows in a direction: a bright sky, a dark horizon and two soft boxes.
float Studio(const vec3& direction) {
  // The horizon is darkest just below level: with y between -0.3 and -0.25 both sky and floor are
  // 0, which leaves 0.26 plus whatever the boxes add.
  const float sky = glm::smoothstep(-0.25f, 0.55f, direction.y);
  const float floor = glm::smoothstep(0.3f, 1.0f, -direction.y);
  const float left = glm::smoothstep(0.55f, 0.95f, glm::dot(direction, vec3(-0.6f, 0, -0.8f)));
  const float right = glm::smoothstep(0.7f, 0.95f, glm::dot(direction, vec3(0.95f, -0.3f, 0)));
  return 0.26f + 0.75f * sky + 0.25f * floor + 0.55f * left + 0.4f * right;
}

vec3 Shade(const ModelVertex& material, const vec3& normal, float occlusion) {
  const vec3 srgb = vec3(material.color[0], material.color[1], material.color[2]) / 255.0f;
  // Squaring approximates the sRGB curve and the square root on return undoes it, so light is
  // added in roughly linear terms. A channel of 128 becomes 0.25, and under a light of 1 it
  // returns as 0.5.
  const vec3 color = srgb * srgb;
  const float gloss = material.gloss / 255.0f;
  // The rim is 0 where the surface faces the camera and 1 where it is edge-on. Rounding can push z
  // past 1, and the cap then keeps the rim from going negative.
  const float rim = std::pow(1 - std::min(std::abs(normal.z), 1.0f), 3.0f);
  const float shine = std::max(glm::dot(normal, glm::normalize(kToKeyLight + kToCamera)), 0.0f);

  // The key light wraps past the edge of the shadow: its factor reaches 0 at a dot product of
  // about -0.18, not at 0.
  const vec3 light = glm::mix(kGroundLight, kSkyLight, normal.y * 0.5f + 0.5f) +
                     kKeyLight * std::max(glm::dot(normal, kToKeyLight) * 0.85f + 0.15f, 0.0f);
  const vec3 mirrored(Studio(glm::reflect(-kToCamera, normal)));
  // Even full metal keeps a quarter of the ordinary light, as the mirror's share stops at 0.75.
  vec3 lit = color * glm::mix(light, mirrored, material.metal / 255.0f * 0.75f);
  lit += kRimLight * rim * gloss + 0.6f * gloss * gloss * std::pow(shine, 8 + 90 * gloss * gloss);
  // A glow of 255 returns the source colour untouched by light and occlusion.
  return glm::mix(glm::sqrt(lit) * occlusion, srgb, material.glow / 255.0f);
}

class Rasterizer {
 public:
  Rasterizer(const ModelMesh& mesh, const vec3& rotation, int width, int height)
      : mesh_(mesh),
        turn_(Rotation(rotation)),
        size_(glm::ivec2(width, height) * kSamplesPerSide),
        samples_(static_cast<std::size_t>(size_.x) * size_.y) {
    // Projection must come first, because DrawTriangle reads the projected points.
    Project();
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
      DrawTriangle(static_cast<int>(first));
    }
  }

  /// Premultiplied.
  vec4 Pixel(int x, int y) const {
    // Uncovered samples add zeros, so colour shrinks along with alpha: 6 covered samples of 9 give
    // an alpha of 0.67.
    vec4 sum(0);
    for (int i = 0; i < kSamplesPerSide * kSamplesPerSide; ++i) {
      sum += ShadeSample(samples_[(y * kSamplesPerSide + i / kSamplesPerSide) * size_.x +
                                  x * kSamplesPerSide + i % kSamplesPerSide]);
    }
    return sum / static_cast<float>(kSamplesPerSide * kSamplesPerSide);
  }

 private:
  struct Sample {
    // Zero stands for the background. Projected points have a nearness above 0, so the first
    // triangle to cover a sample wins it.
    double nearness = 0;
    /// Where the triangle starts in the mesh's indices.
    int triangle = -1;
    vec3 weights{};
  };

  /// Gives each vertex its position in samples, and in z its nearness.
  void Project() {
    Bounds turned;
    for (const ModelVertex& vertex : mesh_.vertices) {
      turned.Add(projected_.emplace_back(turn_ * vertex.position));
    }
    Bounds seen;
    for (Point& point : projected_) {
      point -= turned.Center();
      // The row axis points down, hence the flipped y. Storing 1 / depth in z matters because that
      // value, unlike depth, varies linearly across the screen, so DrawTriangle can blend it with
      // flat weights.
      point = Point(point.x, -point.y, 1) / (point.z + kCameraDistance * turned.Longest());
      seen.Add(point);
    }
    // The smaller ratio is used for both axes, so the mesh fits without distortion. At 256 pixels
    // there are 768 samples, of which 738 lie between the margins.
    const Point2 room = Point2(size_ - 2 * kMargin * kSamplesPerSide) / Point2(seen.Size());
    for (Point& point : projected_) {
      point = {Point2(point - seen.Center()) * std::min(room.x, room.y) + Point2(size_) / 2.0,
               point.z};
    }
  }

  void DrawTriangle(int first) {
    const Point& a = projected_[mesh_.indices[first]];
    const Point& b = projected_[mesh_.indices[first + 1]];
    const Point& c = projected_[mesh_.indices[first + 2]];
    const auto side = [](const Point& from, const Point& to, const Point2& point) {
      return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    // Twice the signed area, positive for corners that run clockwise on the screen: (0,0), (4,0),
    // (0,4) gives 16. The loop below skips the rest, which drops back faces and avoids dividing by
    // 0.
    const double area = side(a, b, c);
    // No clipping to the frame is needed, since Project keeps the points 15 samples away from its
    // edges.
    const glm::ivec2 low = glm::min(a, glm::min(b, c));
    const glm::ivec2 high = glm::max(a, glm::max(b, c));
    for (int y = low.y; area > 0 && y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Point2 center(x + 0.5, y + 0.5);
        const Point weights =
            Point(side(b, c, center), side(c, a, center), side(a, b, center)) / area;
        const double nearness = glm::dot(weights, Point(a.z, b.z, c.z));
        Sample& sample = samples_[y * size_.x + x];
        // The weights add up to 1, and a negative one means that the sample lies outside that
        // edge. On equal nearness the triangle drawn first stays.
        if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && nearness > sample.nearness) {
          sample = {nearness, first, weights};
        }
      }
    }
  }

  vec4 ShadeSample(const Sample& sample) const {
    if (sample.triangle < 0) {
      return vec4(0);
    }
    vec3 normal(0);
    float occlusion = 0;
    for (int corner = 0; corner < 3; ++corner) {
      const ModelVertex& vertex = mesh_.vertices[mesh_.indices[sample.triangle + corner]];
      normal += vertex.normal * sample.weights[corner];
      occlusion += vertex.occlusion / 255.0f * sample.weights[corner];
    }
    // Colour, gloss, metal and glow come from the first corner alone, so they are flat across a
    // triangle, while normal and occlusion are blended.
    const ModelVertex& material = mesh_.vertices[mesh_.indices[sample.triangle]];
    // Blended normals are shorter than 1 and need normalizing. Capping each sample before the
    // average keeps a strong highlight from spoiling the smooth edge.
    return {glm::min(Shade(material, glm::normalize(turn_ * normal), occlusion), 1.0f), 1};
  }

  const ModelMesh& mesh_;
  glm::mat3 turn_;
  // Must stay declared before samples_, whose size is computed from it.
  glm::ivec2 size_;
  std::vector<Point> projected_;
  std::vector<Sample> samples_;
};

/// The strongest coverage within the outline's width of a pixel.
float Halo(const Picture& picture, int x, int y) {
  float halo = 0;
  for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy) {
    for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
      // Full strength up to 1.6 pixels away and none from 2.6: a neighbour 2 pixels off counts for
      // 0.6, and the corner at (2, 2) for nothing.
      const float falloff =
          std::clamp(kOutlineWidth + 0.6f - glm::length(vec2(dx, dy)), 0.0f, 1.0f);
      halo = std::max(halo, picture.At(x + dx, y + dy).a * falloff);
    }
  }
  return halo;
}

}  // namespace

Picture Photograph(const ModelMesh& mesh, const glm::vec3& rotation, int width, int height) {
  const Rasterizer rasterizer(mesh, rotation, width, height);
  Picture bare(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bare.At(x, y) = rasterizer.Pixel(x, y);
    }
  }
  // Empty pixels carry the outline's colour at zero alpha, so filtering the picture later does not
  // pull in black at its edges.
  const vec4 clear(vec3(kOutlineColor), 0);
  Picture picture(width, height, clear);
  // The inset keeps Halo's reads inside the picture, as At does not check its range.
  for (int y = kOutlineWidth; y < height - kOutlineWidth; ++y) {
    for (int x = kOutlineWidth; x < width - kOutlineWidth; ++x) {
      // The outline fills just what the mesh leaves uncovered, as if it lay behind. With no mesh
      // in the pixel and a halo of 1, alpha is 0.8 and the division below restores the plain
      // outline colour.
      const float outline = Halo(bare, x, y) * kOutlineColor.a * (1 - bare.At(x, y).a);
      const vec4 sum = bare.At(x, y) + vec4(vec3(kOutlineColor), 1) * outline;
      picture.At(x, y) = sum.a > 0 ? vec4(vec3(sum) / sum.a, sum.a) : clear;
    }
  }
  return picture;
}

}  // namespace gb::baker
