/*
 * Renders scenes without a visible window and checks the colours of single points in the captured
 * picture, along with the counts of draw calls and triangles. A test places cards, walls or
 * painters, calls Draw(), which captures a frame into picture, and then asks Shows() or ColorAt()
 * about points in world coordinates. A picture is a snapshot, so a change to the scene shows after
 * the next Draw(). Most cards are unlit, so that the colour seen is the colour given.
 */
#include <array>

#include "base/rect.h"
#include "engine/input/display.h"
#include "engine/input/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Leaves the drawing to a function that the test supplies. Its view has the same bounds as the
// fixture's camera, so painted rectangles and meshes share one set of coordinates. The script must
// be set before the first Draw(), since calling an empty std::function throws.
class ScriptedPainter : public Painter {
 public:
  void Paint(const Camera&, DrawList& list) override {
    list.SetView({-3, -4}, {3, 4});
    script(list);
  }

  std::function<void(DrawList&)> script;
};

void AddRect(DrawList& list, Texture* texture, Rect rect, Color color,
             Blend blend = Blend::Normal) {
  const auto corner = [&](float x, float y) {
    // Texture rows count from the top while y counts upwards, hence 1 - y: the upper corners of
    // the rectangle get the image's first row.
    return FlatVertex{rect.At({x, y}), {x, 1 - y}, Color32::From(color)};
  };
  list.AddQuad(texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, blend);
}

/// A parallel camera over black that sees from (-3, -4) to (3, 4).
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() {
    // Half the height is 4, and a window of 96 by 128 makes half the width 3, so one unit is 16
    // pixels.
    camera.SetOrthographic(4);
    camera.SetBackground(BackgroundGradient{});
  }

  static MeshRenderer& AddCard(Node& parent, Vec3 position, Color color) {
    // The card is 2 units wide and high in all, so it reaches 1 unit from its position. It gets a
    // material of its own, which a test may change without touching other cards.
    return parent.AddChild("card").SetLocalPosition(position).Add<MeshRenderer>(
        Mesh::Quad({2, 2}), std::make_shared<Material>(Material{.color = color, .lit = false}));
  }

  ScriptedPainter& AddPainter() {
    auto& painter = world.Root().AddChild("painter").Add<ScriptedPainter>();
    camera.AddPainter(painter);
    return painter;
  }

  void Draw() { picture = *Graphics::Current().Capture(); }

  Color ColorAt(Vec3 point) const {
    const IVec2 pixel(camera.WorldToScreen(point));
    // Screen positions count from the bottom and picture rows from the top. Pixel height 64 of 128
    // is row 63.
    return picture.At(pixel.x, picture.Height() - 1 - pixel.y).ToColor();
  }

  // Takes the point at z = 0, which makes no difference to the parallel camera looking along z.
  // Alpha is ignored, and the tolerance leaves room for rounding to 8 bits and for blending.
  testing::AssertionResult Shows(Vec2 point, Color wanted) const {
    const Color seen = ColorAt({point, 0});
    const Color error = seen - wanted;
    return glm::length(Vec3(error.r, error.g, error.b)) < 0.04f
               ? testing::AssertionSuccess()
               : testing::AssertionFailure() << "it shows " << seen.ToHex();
  }

  // Members are built in the order they are declared, so the window is open before the camera is
  // added.
  std::unique_ptr<Window> window = *Window::Open({.width = 96, .height = 128, .headless = true});
  Camera& camera = world.Root().AddChild("camera").Add<Camera>();
  Image picture;
};

TEST_F(DrawingTest, MeshesHideEachOtherByDepthOnTheCamerasLayersAtEveryQuality) {
  // The lower half is plain white and fades to blue above it. The point at y = 2 is halfway up the
  // fade, hence (0.5, 0.5, 1).
  camera.SetBackground(BackgroundGradient{.bottom = kWhite, .top = kBlue, .bottomStop = 0.5f});
  camera.SetLayerMask(1);
  AddCard(world.Root(), {0, 0, 1}, kRed);
  // The negative scale turns the card's winding round, yet it must still show its front. The next
  // two cards must stay unseen, one by its layer and one because it shows its back.
  AddCard(world.Root(), {1, 0, 2}, kGreen).GetNode().SetLocalScale({-1, 1, 1});
  AddCard(world.Root(), {0, -2, 1}, kRed).GetNode().SetLayer(5);
  AddCard(world.Root(), {-2, -2, 1}, kRed).GetNode().SetLocalEuler({0, 180, 0});

  for (int level = 0; level < Graphics::kQualityLevels; ++level) {
    Graphics::Current().SetQualityLevel(level);
    Draw();
    EXPECT_TRUE(Shows({0.5f, 0}, kRed));
    EXPECT_TRUE(Shows({1.5f, 0}, kGreen));
    EXPECT_TRUE(Shows({0, -2}, kWhite));
    EXPECT_TRUE(Shows({-2, -2}, kWhite));
    EXPECT_TRUE(Shows({0, 2}, {0.5f, 0.5f, 1}));
  }
}

TEST_F(DrawingTest, FragmentsShareOneDrawCall) {
  const MeshPtr chip = Mesh::Box(Vec3(0.1f));
  for (int i = 0; i < 100; ++i) {
    const Vec3 position(i % 10, i / 10, 1);
    world.Root().AddChild("chip").SetLocalPosition(position * 0.2f).Add<MeshRenderer>(chip);
  }
  camera.SetBackground(std::nullopt);
  Draw();
  // A box has 12 triangles, so a hundred of them make 1200. The few draw calls prove that the
  // boxes are sent together.
  EXPECT_LE(Graphics::Current().Stats().drawCalls, 3);
  EXPECT_GE(Graphics::Current().Stats().triangles, 1200);
  EXPECT_GT(ColorAt({1.8f, 1.8f, 0}).r, 0.4f);
}

TEST_F(DrawingTest, SmallMeshesWithoutAShadowAreSentWithoutTheirBacks) {
  MeshRenderer& front = AddCard(world.Root(), {0, 0, 5}, kRed);
  MeshRenderer& back = AddCard(world.Root(), {0, 0, 4}, kGreen);
  back.GetNode().SetLocalEuler({0, 180, 0});
  camera.SetBackground(std::nullopt);
  for (const bool perspective : {false, true}) {
    if (perspective) {
      camera.SetPerspective(60);
    }
    const auto trianglesWhen = [&](bool casting) {
      front.SetCastsShadow(casting);
      back.SetCastsShadow(casting);
      Draw();
      EXPECT_EQ(ColorAt({0, 0, 5}), kRed);
      return Graphics::Current().Stats().triangles;
    };
    // The two triangles are those of the card that turns its back, which are sent when it casts a
    // shadow and left out when it does not. C++ may make the two calls in either order, which is
    // harmless since each sets both flags and draws anew.
    EXPECT_EQ(trianglesWhen(true) - trianglesWhen(false), 2);
  }
}

TEST_F(DrawingTest, ABackdropLiesOnTheBackgroundBehindEveryMesh) {
  camera.SetBackground(BackgroundGradient{.bottom = kBlue, .top = kBlue});
  AddCard(world.Root(), {0, 0, 2}, kRed);
  *AddCard(world.Root(), {1, 0, 1}, kWhite).GetMaterial() = {
      .color = kGreen.WithAlpha(0.5f), .lit = false, .transparent = true, .backdrop = true};
  Draw();
  EXPECT_TRUE(Shows({0.5f, 0}, kRed));
  // Half green over blue gives (0, 0.5, 0.5). Where the cards overlap red wins, although the
  // backdrop is nearer to the camera.
  EXPECT_TRUE(Shows({1.5f, 0}, {0, 0.5f, 0.5f}));
  EXPECT_TRUE(Shows({2.5f, 3}, kBlue));
}

TEST_F(DrawingTest, AShadowFallsOnlyOnWhatLiesBehindItsCaster) {
  // The direction points towards the light, so the shadow of the wall at (0, 2, 0) runs to (2, 2,
  // 2). The wall at (-2, 2, -2) stands between the light and the caster, and the one at y = -2 is
  // out of the way and serves as the measure for unshaded.
  Graphics::Current().Light() = {.keyDirection{-1, 0, -1}, .shadowRadius = 6};
  const auto addWall = [this](Vec3 position) -> MeshRenderer& {
    Node& node = world.Root().AddChild("wall").SetLocalPosition(position);
    return node.Add<MeshRenderer>(Mesh::Quad({1.5f, 1.5f}));
  };
  addWall({0, 2, 0});
  for (const Vec3 position : {Vec3(2, 2, 2), Vec3(-2, 2, -2), Vec3(2, -2, 2)}) {
    MeshRenderer& wall = addWall(position);
    wall.SetCastsShadow(false);
    wall.SetReceivesShadow(true);
  }
  Draw();
  const Color open = ColorAt({2, -2, 0});
  EXPECT_LT(ColorAt({2, 2, 0}).r, open.r * 0.8f);
  EXPECT_TRUE(Shows({-2, 2}, open));
}

TEST_F(DrawingTest, APaintersMeshesAndParticlesLieBetweenItsLayers) {
  ScriptedPainter& painter = AddPainter();
  MeshRenderer& card = AddCard(painter.GetNode(), {0, 0, 0}, kGreen);
  // This card is never added to the list, so it must not appear although it is a child of the
  // painter.
  AddCard(painter.GetNode(), {0, -3, 0}, kGreen);
  auto& dot = painter.GetNode().AddChild("dot").SetLocalPosition({0, 2, 0}).Add<ParticleSystem>(
      ParticleSettings{.burst = 1, .color = kGreen, .shape = ParticleShape::Disc});
  dot.Play();
  Step();
  painter.script = [&](DrawList& list) {
    AddRect(list, nullptr, {{-3, -2}, {3, 4}}, kRed);
    // The order of these calls is the order of the layers. Half green over red gives (0.5, 0.5,
    // 0), the blue rectangle covers the card's right half, and the additive one turns the green
    // dot to (0, 1, 1).
    list.AddRenderer(card, 0.5f);
    list.AddRenderer(dot);
    AddRect(list, nullptr, {{0, -2}, {3, 1}}, kBlue);
    AddRect(list, nullptr, {{0, 1}, {3, 4}}, kBlue, Blend::Additive);
  };
  Draw();
  EXPECT_TRUE(Shows({-2, 0}, kRed));
  EXPECT_TRUE(Shows({-0.5f, 0}, {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows({0.5f, 0}, kBlue));
  EXPECT_TRUE(Shows({-0.2f, 2}, kGreen));
  EXPECT_TRUE(Shows({0.2f, 2}, {0, 1, 1}));
  EXPECT_TRUE(Shows({0, -3}, kBlack));
}

TEST_F(DrawingTest, ATextureShowsUprightFollowsChangesAndOutlivesTheWindow) {
  const TexturePtr texture = Texture::Make(Image(8, 8, Color32::From(kRed.WithAlpha(0.5f))));
  AddPainter().script = [&](DrawList& list) {
    AddRect(list, texture.get(), {{-2, -2}, {2, 2}}, kWhite);
  };
  Draw();
  // The texture has been drawn once already, so the change must reach the graphics card again.
  // Column 4 and row 0 start the upper right quarter, which is why (1, 1) turns blue and (1, -1)
  // stays red.
  texture->Paste(Image(4, 4, Color32::From(kBlue)), 4, 0);
  for (int windows = 0; windows < 2; ++windows) {
    Draw();
    EXPECT_TRUE(Shows({1, 1}, kBlue));
    EXPECT_TRUE(Shows({1, -1}, {0.5f, 0, 0}));
    // Without a window a capture fails. The texture must then show again in the next window with
    // its changed pixels.
    window.reset();
    EXPECT_FALSE(Graphics::Current().Capture());
    window = *Window::Open({.headless = true});
  }
}

TEST_F(DrawingTest, ACameraDrawsIntoATexture) {
  const TexturePtr texture = Texture::Make(Image(32, 32));
  // Far off to the side, neither camera sees the other's objects. The card fills the upper left
  // quarter of the texture, so a flipped picture would fail the checks.
  Camera& second = world.Root().AddChild("second").SetLocalPosition({50, 0, 0}).Add<Camera>();
  second.SetOrthographic(2);
  second.SetTarget(texture);
  AddCard(second.GetNode(), {-1, 1, 1}, kGreen);
  AddPainter().script = [&](DrawList& list) {
    AddRect(list, texture.get(), {{-2, -2}, {2, 2}}, kWhite);
  };
  Draw();
  EXPECT_TRUE(Shows({-1, 1}, kGreen));
  EXPECT_TRUE(Shows({-1, -1}, kBlack));
}

TEST_F(DrawingTest, APerspectiveCameraDrawsWhereItProjectsAndItsRaysLeadBack) {
  camera.SetPerspective(60);
  // The scale of the camera's node must affect neither the picture nor the projection.
  camera.GetNode().SetLocalPosition({0, 6, -6}).SetLocalEuler({50, 0, 0}).SetLocalScale(3);
  const Vec3 point(2, 1, 0);
  AddCard(world.Root(), point, kRed).GetNode().SetLocalScale(0.2f);
  Draw();
  EXPECT_TRUE(Shows(point, kRed));

  const Vec3 onScreen = camera.WorldToScreen(point);
  EXPECT_GT(onScreen.x, Display::Current().Size().x / 2);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-4f);
  const Ray ray = camera.ScreenRay(onScreen);
  EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
}

TEST_F(DrawingTest, ParticlesRunOutAfterAStopAndLeaveTheGamesChanceAlone) {
  auto& sparks = world.Root().Add<ParticleSystem>(
      ParticleSettings{.looping = true, .rate = 20, .lifetime = 1});
  // This equals the number drawn after Seed(1) below only if the test began with that seed and the
  // particles took nothing from the shared generator.
  const float undisturbed = Random::Range(0.0f, 1.0f);
  Random::Seed(1);
  sparks.Play();
  RunFor(2.5);
  EXPECT_NEAR(sparks.ParticleCount(), 20, 1);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), undisturbed);

  // Twenty a second with a life of one second keep about 20 alive. At double speed 0.25 s ages
  // them by half a life, which leaves 10, and after 0.55 s, or 1.1 lives, none is left.
  sparks.Settings().simulationSpeed = 2;
  sparks.Stop();
  RunFor(0.25);
  EXPECT_NEAR(sparks.ParticleCount(), 10, 1);
  RunFor(0.3);
  EXPECT_EQ(sparks.ParticleCount(), 0);
}

}  // namespace
}  // namespace gb
