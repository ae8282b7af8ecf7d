/*
 * Tests the binary model format, the bake cache and the photograph, using small models baked from
 * text in memory. The cache tests bake into a temporary folder and then overwrite its files with
 * marker text, so the next result shows whether it was read from disk or baked again.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "engine/render/model_file.h"
#include "model_sources.h"
#include "models/bake/bake_cache.h"
#include "models/picture/photograph.h"
#include "support/temporary_folder.h"

namespace gb::test {
namespace {

// The colour stands only in the include, so two toys differ although the text of "toy.shape" is
// the same.
baker::Source Toy(const std::string& color) {
  return SourceOf("include a.inc\nobject size 20 sound wood\nbox 3,2,1 coat",
                  {{"a.inc", "color coat " + color}});
}

void OverwriteCached(const TemporaryFolder& folder, const char* extension, const char* bytes) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().extension() == extension) {
      WriteFile(entry.path(), bytes).OrThrow();
    }
  }
}

TEST(ModelFile, ReadsBackWhatWasWrittenAndRefusesDamage) {
  Model model = BakeObject("ball 1");
  const std::string bytes = EncodeModel(model);
  EXPECT_EQ(EncodeModel(DecodeModel(bytes).value()), bytes);

  EXPECT_FALSE(DecodeModel(bytes.substr(0, bytes.size() / 2)));
  EXPECT_FALSE(DecodeModel(bytes + "x"));
  EXPECT_FALSE(DecodeModel("X" + bytes.substr(1)));
  // Sets the four bytes at offsets 8 to 11 to their highest value and leaves the length as it was.
  EXPECT_FALSE(DecodeModel(bytes.substr(0, 8) + "\xff\xff\xff\xff" + bytes.substr(12)));
  // Encoding does not check indices, so it is the decoder that has to refuse this one.
  model.fragments[0].mesh.indices[0] = 60000;
  EXPECT_FALSE(DecodeModel(EncodeModel(model)));
}

TEST(BakeCache, ServesTheSameSourceAndBakesAgainWhenAnIncludeOrTheBakerChanges) {
  const TemporaryFolder folder;
  const baker::BakeCache cache(folder.Path(), "1");
  const baker::BakedFiles fresh = cache.Bake(Toy("#ff0000"));
  EXPECT_THAT(fresh.picture, testing::StartsWith("\x89PNG"));
  // The cache decodes only the stored model, so this text comes back as the picture on a hit.
  OverwriteCached(folder, ".png", "cached");

  EXPECT_EQ(cache.Bake(Toy("#ff0000")).picture, "cached");
  EXPECT_NE(cache.Bake(Toy("#0000ff")).model, fresh.model);
  // Another baker version gives another key: the marked entry is passed over, and the same source
  // bakes to the same bytes.
  const baker::BakedFiles again = baker::BakeCache(folder.Path(), "2").Bake(Toy("#ff0000"));
  EXPECT_EQ(again.model, fresh.model);
  EXPECT_EQ(again.picture, fresh.picture);
}

TEST(BakeCache, ADamagedOrUnusableCacheOnlyCostsTime) {
  const TemporaryFolder folder;
  const baker::BakeCache cache(folder.Path(), "1");
  const std::string model = cache.Bake(Toy("#ff0000")).model;
  OverwriteCached(folder, ".model", "damaged");

  EXPECT_EQ(cache.Bake(Toy("#ff0000")).model, model);
  // `/dev/null` is no folder, so nothing can be read or written below it.
  EXPECT_EQ(baker::BakeCache("/dev/null/cache", "1").Bake(Toy("#ff0000")).model, model);
}

TEST(Photograph, ShowsTheFrontUprightOnAClearBackground) {
  const Model model = BakeObject("ball 1 #0000ff { paint rect 1,1 at .5,.5 #ff0000 }");
  const baker::Picture picture = baker::Photograph(*model.FindPart("whole"), {}, 64, 64);

  EXPECT_EQ(picture.At(4, 4).a, 0);
  EXPECT_EQ(picture.At(32, 32).a, 1);
  // The red square spans 0 to 1 on both axes. Rows count downwards, so (42, 22) lies right of and
  // above the centre at 32 and is red, while (22, 42) stays blue.
  EXPECT_GT(picture.At(42, 22).r, picture.At(42, 22).b);
  EXPECT_LT(picture.At(22, 42).r, picture.At(22, 42).b);
}

}  // namespace
}  // namespace gb::test
