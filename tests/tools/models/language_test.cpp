/*
 * Tests the modelling language from source text to baked mesh: the volume of each shape, the place
 * and layering of paint, hidden faces and shading, and the wording of faults. Most tests bake
 * scenery, which is not rescaled, so that sizes in the source can be compared directly with the
 * mesh after turning metres into centimetres.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "model_sources.h"
#include "models/geometry/solid.h"

namespace gb::test {
namespace {

constexpr double kPi = std::numbers::pi;

/// Scenery keeps the source's centimetres and origin.
ModelMesh Mesh(const std::string& statements) {
  return baker::BakeModel(SourceOf("scenery budget 20000\n" + statements)).parts.at(0).mesh;
}

TEST(ModelLanguage, ShapesAreClosedTurnedOutwardAndOfTheirStatedSize) {
  // Each volume follows from the numbers in the source. The taper of .5 shrinks a 6 by 6 base to 3
  // by 3, so 6 / 3 * (36 + 9 + 18) = 126. The cut at 2 takes 3 of the 10 cm away and leaves 700.
  // In the repeat, `if i` drops i = 0, which leaves widths 2 and 3, twice each: 10. The brick
  // holds 6, times 8 for scale 2, times 3 copies: 144.
  const std::pair<const char*, double> cases[] = {
      {"box 2,3,4", 24},
      {"box 20 round 10", 4 * kPi * 1000 / 3},
      {"box 6 taper .5", 126},
      {"ball 10,20,30", 4 * kPi * 6000 / 3},
      {"cylinder 10 5 right", kPi * 500},
      {"cone 10 0 9", kPi * 300},
      {"lathe 10,4 10,0", kPi * 400},
      {"lathe 10,0 20,0 20,1 10,1 closed", kPi * 300},
      {"slab 0,0 0,4 2,4 2,2 4,2 4,0 depth 3", 36},
      {"slab 0,4 4,0 symmetric depth 1 top", 16},
      {"slab rect 10,10 hole -1,-1 1,-1 1,1 -1,1 depth 2", 192},
      {"slab rect 30,10 depth 2 bend 20", 600},
      {"tube 0,0,0 30,0,0 radius 10 blunt", kPi * 3000},
      {"ring 30 10", 2 * kPi * kPi * 3000},
      {"box 10 { cut 2 left }", 700},
      {"box 10 { box 2,20,2 carve }", 960},
      {"melt 1.5 { ball 10 }", 4 * kPi * 1000 / 3},
      {"box 2 at 5,0,5 mirror xz", 32},
      {"let n 3; box i+1,1,1 at 0,i*2,j*2 repeat n,2 if i", 10},
      {"define brick { box 1,2,3 }\nuse brick at 9,0,0 scale 2 \\\n around 3 // turned", 144},
  };
  for (const auto& [statements, volume] : cases) {
    // Curves are baked as flat facets, so their volume comes only close to the exact one.
    EXPECT_NEAR(VolumeOf(Mesh(statements)), volume, volume * 0.04) << statements;
  }
}

TEST(ModelLanguage, PaintHasItsExactOutlineAndLiesOverEarlierPaintOnOneSideOnly) {
  const ModelMesh mesh =
      Mesh("box 10 { paint rect 4,2 at 1,3 #ff0000; paint circle 1 at 1,3 #00ff00 }");
  baker::Bounds red;
  baker::Bounds green;
  for (const ModelVertex& vertex : mesh.vertices) {
    // Both paints have no blue, which sets their vertices apart from those of the bare box.
    if (vertex.color[2] == 0) {
      (vertex.color[0] > 0 ? red : green).Add(vertex.position * 100.0f);
    }
  }
  // A 4 by 2 rectangle centred on (1, 3) reaches from (-1, 2) to (3, 4). The front of the box is
  // at z = -5, and the paint lies slightly before it.
  EXPECT_NEAR(glm::distance(red.min, baker::Point(-1, 2, -5)), 0, 0.02);
  EXPECT_NEAR(glm::distance(red.max, baker::Point(3, 4, -5)), 0, 0.02);
  EXPECT_LT(red.max.z, -5);
  // Towards the viewer z falls, so the later green lies wholly in front of the red.
  EXPECT_LT(green.max.z, red.min.z);
}

TEST(ModelLanguage, BuriedFacesAreDroppedAndCreasesAreShaded) {
  // The ball reaches 3 cm from the centre and the box 5, so the ball is hidden completely and must
  // add no triangles.
  EXPECT_EQ(Mesh("box 10; ball 3").indices.size(), Mesh("box 10").indices.size());

  // The post stands on the plate, whose top is at 1 cm, and rises to 21 cm. Only its lower end
  // lies in a crease, so only there must `occlusion` fall below 230.
  for (const ModelVertex& vertex : Mesh("box 20,2,20; box 4,20,4 at 0,11,0").vertices) {
    const bool isOnPost = std::abs(vertex.position.x) < 0.03f;
    const bool isAtFoot = vertex.position.y < 0.02f;
    if (isOnPost) {
      EXPECT_EQ(vertex.occlusion < 230, isAtFoot);
    }
  }
}

TEST(ModelLanguage, AFaultIsReportedWithItsFileLineAndReason) {
  const std::string header = "object size 20 sound wood\n";
  const std::pair<std::string, const char*> cases[] = {
      {header + "\nblob 3", "toy.shape:3: unknown statement 'blob'"},
      {header + "box 1 \\\n at 0,0,0\nbox 1,2", "toy.shape:4: 'box' takes 3 numbers"},
      {header + "box 1 at", "toy.shape:2: 'at' lacks a value"},
      {header + "box 1 rde", "toy.shape:2: unexpected 'rde'"},
      {header + "box 1 #12345g", "toy.shape:2: '#12345g' is no colour"},
      {header + "box 1 shell 2", "toy.shape:2: 'shell' does not apply to this box"},
      {header + "box w", "toy.shape:2: unknown name 'w'"},
      {header + "box 1/0", "toy.shape:2: division by zero"},
      {header + "box 5%(1-1)", "toy.shape:2: division by zero"},
      {header + "box 1e308*10", "toy.shape:2: no finite value"},
      {header + "ball -1", "toy.shape:2: sizes must be above zero"},
      {header + "box 1 repeat 100,100", "toy.shape:2: 10000 is no count"},
      {header + "box 1 taper 0", "toy.shape:2: the shape folds in on itself"},
      {header + "box 1 {\nball 1", "toy.shape:2: '{' is never closed"},
      {header + "box 1\n}", "toy.shape:3: '}' closes nothing"},
      {header + "box 1\npaint text \"A 1", "toy.shape:3: the text has no closing quote"},
      {header + "box 1\npaint circle 1 at 9,9", "toy.shape:3: this paint touches nothing"},
      {header + "box 9\nring 3 1 carve", "toy.shape:3: only a convex shape can carve"},
      {header + "define a { use a }\nuse a", "toy.shape:2: 'a' uses itself"},
      {header + "include gone.inc", "toy.shape:2: cannot read gone.inc"},
      {header + "include faulty.inc", "faulty.inc:2: 'ball' lacks a value"},
      {header + "include toy.shape", "toy.shape:1: blocks or includes are nested too deeply"},
      {"box 1", "toy.shape:1: the file makes no object or scenery"},
      {"object size 50 sound wood\nbox 1", "toy.shape:1: the object is 50 cm long"},
      {"object size 20 sound jelly\nbox 1", "toy.shape:1: the sound 'jelly' is none of"},
      {"scenery budget 10\nbox 1", "toy.shape:1: too many triangles"},
      {"scenery budget 99\nbox 9000", "toy.shape:1: scenery is at most 250 cm long"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT(
        [&] {
          baker::BakeModel(SourceOf(fault.first, {{"faulty.inc", "\nball"}}));
        },
        testing::ThrowsMessage<baker::SourceError>(testing::StartsWith(fault.second)));
  }
}

}  // namespace
}  // namespace gb::test
