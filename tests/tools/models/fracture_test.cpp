/*
 * Tests how baked objects break into fragments. Volumes show that the pieces are closed and
 * together fill the whole; a cube with different skin and inner colours shows which surfaces came
 * from cutting. The last test damages copies of a good model to see that `FindFault` notices.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "model_sources.h"
#include "models/bake/checks.h"

namespace gb::test {
namespace {

TEST(Fracture, FragmentsAreClosedAndFillTheShape) {
  for (const char* shape : {"box 3,2,1", "lathe 0,0 4,0 4,9 shell .8", "ring 5 1",
                            "box 9,4,4 { cylinder 1 9 at i*4-2,0,0 repeat 2 carve }"}) {
    const Model model = BakeObject(shape);
    const double whole = VolumeOf(*model.FindPart("whole"));
    for (const auto& fragments : {model.fragments, model.coarseFragments}) {
      double sum = 0;
      for (const ModelFragment& fragment : fragments) {
        // A mesh turned inside out has a negative volume, so this also checks which way the faces
        // turn.
        EXPECT_GT(VolumeOf(fragment.mesh), 0) << shape;
        sum += VolumeOf(fragment.mesh);
      }
      // The pieces may miss the whole by 2 percent: 120 may come out as 117.6 to 122.4.
      EXPECT_NEAR(sum, whole, whole * 0.02) << shape;
    }
    EXPECT_LT(model.coarseFragments.size(), model.fragments.size());
  }
}

TEST(Fracture, FragmentsHaveTouchingNeighboursSmallHullsGroupsAndTheInnerColour) {
  const Model model = baker::BakeModel(
      SourceOf("object size 20 sound soft groups 3\nbox 1 #ff0000 inside #00ff00"));
  std::set<int> groups;
  for (const ModelFragment& fragment : model.fragments) {
    groups.insert(fragment.group);
    EXPECT_THAT(fragment.hull.size(), testing::AllOf(testing::Ge(4), testing::Le(12)));
    EXPECT_THAT(fragment.neighbours.size(), testing::AllOf(testing::Ge(1), testing::Le(8)));
    for (const int neighbour : fragment.neighbours) {
      EXPECT_LT(glm::distance(fragment.center, model.fragments[neighbour].center), 0.09f);
    }
    for (const ModelVertex& vertex : fragment.mesh.vertices) {
      // The cube is scaled to 20 cm, so its skin lies 0.1 m from the centre along an axis. The
      // squared normal has length 1 only if it follows an axis: a slanted cut through an edge,
      // with normal (.71, .71, 0), passes the first test with 0.14 but gives only 0.71 here.
      const bool isOnSkin = glm::dot(vertex.position + fragment.center, vertex.normal) > 0.0999f &&
                            glm::length(vertex.normal * vertex.normal) > 0.99999f;
      // Skin is #ff0000 and the inside #00ff00, so the red channel alone tells them apart.
      ASSERT_EQ(vertex.color[0] == 255, isOnSkin);
    }
  }
  EXPECT_THAT(groups, testing::ElementsAre(0, 1, 2));
  EXPECT_THAT(model.particleColor, testing::ElementsAre(255, 0, 0, 255));
}

TEST(Fracture, EmptyFragmentsAndOneSidedNeighboursAreFaults) {
  const Model sound = BakeObject("box 1");
  EXPECT_EQ(baker::FindFault(sound), std::nullopt);

  Model hollow = sound;
  hollow.coarseFragments[2].mesh = {};
  EXPECT_EQ(baker::FindFault(hollow), "fragment 2 is empty");

  Model oneSided = sound;
  // The neighbours of fragment 0 still list it, which makes the link one-sided.
  oneSided.fragments[0].neighbours.clear();
  EXPECT_THAT(baker::FindFault(oneSided), testing::Optional(testing::HasSubstr("one-sided")));
}

}  // namespace
}  // namespace gb::test
