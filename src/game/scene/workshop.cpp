#include "game/scene/workshop.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/machine/machine_layout.h"
#include "game/scene/model_loading.h"

namespace gb {
namespace {

// Places on the floor are x and z, in metres from the spot under the machine.

constexpr float kTileSide = 0.3f;
/// The tiles that the widest window shows, counted to each side and towards the back.
constexpr int kTilesAcross = 6;
constexpr int kTilesDeep = 14;
/// Those that the machine and its table hide.
constexpr int kHiddenAcross = 2;
constexpr int kHiddenDeep = 8;
constexpr float kTileAlpha = 0.16f;
/// From here on the tiles fade, to leave the counters a calm ground.
constexpr float kHazeStart = 2;
constexpr Color kShadow = Color::Hex(0x241C78).WithAlpha(0.34f);

struct Prop {
  const char* part;
  Vec2 place;
  float heading;
  float shadowRadius;
};

constexpr Prop kProps[] = {
    {"parcels", {-0.73f, 0.86f}, -14, 0.15f},
    {"drum", {0.72f, 0.88f}, 0, 0.11f},
    {"parcels", {0.56f, 2.6f}, 18, 0.15f},
    {"cone", {-0.55f, 2.62f}, 20, 0.08f},
};

/// Collects the flat, translucent shapes of the floor.
class Glaze {
 public:
  void AddTile(Vec2 corner) {
    const auto at = [corner](float x, float z) {
      const Vec2 place = corner + Vec2(x, z) * kTileSide;
      const float haze = Clamp01((place.y - kHazeStart) / (kTilesDeep * kTileSide - kHazeStart));
      return Corner{place, kWhite.WithAlpha(kTileAlpha * (1 - haze))};
    };
    AddQuad({at(0, 0), at(0, 1), at(1, 1), at(1, 0)});
  }

  /// Dark within `reach` of the centre, and gone `blur` beyond that.
  void AddShadow(Vec2 center, float reach, float blur) {
    constexpr std::array<Vec2, 4> kSides{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    const auto dark = [&](int i) { return Corner{center + kSides[i] * reach, kShadow}; };
    const auto clear = [&](int i, Vec2 outwards) {
      return Corner{dark(i).place + outwards * blur, kShadow.WithAlpha(0)};
    };
    AddQuad({dark(0), dark(1), dark(2), dark(3)});
    for (int i = 0; i < std::ssize(kSides); ++i) {
      const int next = (i + 1) % std::ssize(kSides);
      const Vec2 outwards = (kSides[i] + kSides[next]) / 2.0f;
      const Vec2 before = kSides[i] - outwards;
      AddQuad({dark(i), clear(i, outwards), clear(next, outwards), dark(next)});
      AddQuad({dark(i), clear(i, before), clear(i, glm::normalize(kSides[i])), clear(i, outwards)});
    }
  }

  MeshPtr Finish() { return Mesh::Make(std::move(vertices_), std::move(indices_), "floor"); }

 private:
  struct Corner {
    Vec2 place;
    Color color;
  };

  /// Clockwise as seen from above.
  void AddQuad(const std::array<Corner, 4>& corners) {
    for (const size_t index : {0, 1, 2, 0, 2, 3}) {
      indices_.push_back(vertices_.size() + index);
    }
    for (const auto& [place, color] : corners) {
      vertices_.push_back({.position = {place.x, 0, place.y}, .color = Color32::From(color)});
    }
  }

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

/// A software driver pays even for what ends up hidden.
bool IsBehindMachine(int column, int row) {
  return column >= -kHiddenAcross && column < kHiddenAcross && row < kHiddenDeep;
}

MeshPtr MakeFloor() {
  Glaze glaze;
  // The key light stands to the left, so shadows lean to the right.
  for (const Prop& prop : kProps) {
    glaze.AddShadow(prop.place + Vec2(0.04f, 0), prop.shadowRadius * 0.75f,
                    prop.shadowRadius * 0.8f);
  }
  for (int row = -1; row < kTilesDeep; ++row) {
    for (int column = std::abs(row) % 2 - kTilesAcross; column < kTilesAcross; column += 2) {
      if (!IsBehindMachine(column, row)) {
        glaze.AddTile(Vec2(column, row) * kTileSide);
      }
    }
  }
  return glaze.Finish();
}

}  // namespace

void BuildWorkshop(Node& root) {
  constexpr Vec3 kOrigin = MachineLayout::kPosition + Vec3(0, MachineLayout::kGroundHeight, 0);
  Node& workshop = root.AddChild("Workshop").SetLocalPosition(kOrigin);
  workshop.AddChild("Floor").Add<MeshRenderer>(
      MakeFloor(),
      std::make_shared<Material>(Material{.lit = false, .transparent = true, .backdrop = true}));

  const Model model = LoadModel("Workshop");
  for (const Prop& prop : kProps) {
    Node& node = workshop.AddChild(prop.part);
    node.SetLocalPosition({prop.place.x, 0, prop.place.y}).SetLocalEuler({0, prop.heading, 0});
    node.Add<MeshRenderer>(MeshOfPart(model, prop.part)).SetCastsShadow(false);
  }
}

}  // namespace gb
