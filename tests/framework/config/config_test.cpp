/*
 * Checks how JSON patches change the configuration, both in nodes already handed out and in the
 * files kept for the next launch. The fixture starts the core with a small shop configuration;
 * tests apply patches through ConfigTools and read the result back from the nodes, the stored
 * files and the captured log. A permanent patch is stored with a counter patch that undoes it, and
 * the next permanent patch depends on that counterpart. The last two tests cover generic data, a
 * tree kept as one JSON text.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "framework/config/config_tools.h"
#include "framework/config/legacy_generic_data.h"
#include "framework/config/serialized_config_node.h"
#include "framework/core/exceptions.h"
#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Offer {
  int price = 0;

  static void Describe(TypeBuilder<Offer>& type) { type.Field("price", &Offer::price); }
};

// Has a field of each kind that patches treat differently: plain values, a text that can be null,
// a list that can grow, an array of fixed length, a map and an optional object.
struct ShopNode final : ConfigNode {
  int x = 0;
  int y = 0;
  NullableString title;
  std::vector<Offer> offers;
  Array<int> slots;
  OrderedMap<std::string, int> stock;
  std::shared_ptr<Offer> special;

  std::string Key() const override { return "shop"; }

  static void Describe(TypeBuilder<ShopNode>& type) {
    type.Name("Test.ShopNode").Field("x", &ShopNode::x).Field("y", &ShopNode::y);
    type.Field("title", &ShopNode::title).Field("offers", &ShopNode::offers);
    type.Field("slots", &ShopNode::slots).Field("stock", &ShopNode::stock);
    type.Field("special", &ShopNode::special);
  }
};

struct CounterNode final : ConfigNode {
  OrderedMap<int, int> bins;

  std::string Key() const override { return "counter"; }

  static void Describe(TypeBuilder<CounterNode>& type) {
    type.Name("Test.CounterNode").Field("bins", &CounterNode::bins);
  }
};

constexpr std::string_view kConfig = R"({"shop": {"x": 1, "y": 10, "title": "Sale",
    "offers": [{"price": 5}], "slots": [1], "stock": {"mug": 1}}})";

class ConfigTest : public CoreTest {
 protected:
  // EXPECT_TRUE is used because the ASSERT macros return from their function, which a constructor
  // does not allow.
  ConfigTest() { EXPECT_TRUE(StartCore(kConfig)); }

  static std::shared_ptr<ShopNode> Shop(std::string_view key = "shop") {
    return Core::Config().GetConfigNode<ShopNode>(key);
  }

  std::string StoredFile(const char* name) { return device->Paths().persistentData + '/' + name; }

  void Relaunch() {
    device.Reopen();
    EXPECT_TRUE(RelaunchCore());
  }

  LogCapture log;
};

TEST_F(ConfigTest, ANodeIsSharedWhileItIsHeld) {
  for (const char* key : {"shop", "missing"}) {
    auto held = Shop(key);
    held->x = 99;
    EXPECT_EQ(Shop(key), held);
    held.reset();
    // Once nobody holds the node, the next call builds a new one from the configuration, so the 99
    // is lost: x is 1 again for "shop" and 0 for the missing key.
    EXPECT_NE(Shop(key)->x, 99);
  }
}

TEST_F(ConfigTest, APatchReachesALiveNodeAsFarAsItCan) {
  const auto shop = Shop();
  int updates = 0;
  const Connection watching = shop->UpdatedExternally.Connect([&] { ++updates; });
  ConfigTools::ApplyPatch(R"({"shop": {"x": 2, "title": "NULL", "nothing": 1,
      "offers": {"2": {"price": 7}}, "slots": [3, 4], "stock": {"mug": 2, "pot": 3},
      "special": {"price": 9}}})",
                          false);
  // The text "NULL" becomes a null title. Index 2 lengthens the list of offers from one to three,
  // and the gap at index 1 is filled with a default price of 0. The array keeps its length and its
  // value, and the map takes the new number for "mug" but not the new key "pot".
  EXPECT_EQ(Json::SerializeToString(*shop),
            R"({"x":2,"y":10,"title":null,"offers":[{"price":5},{"price":0},{"price":7}],)"
            R"("slots":[1],"stock":{"mug":2},"special":{"price":9}})");
  // One patch gives one notification, however many fields it changes.
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("expansion of arrays"), HasSubstr("`nothing`")));

  ConfigTools::ApplyPatch(R"({"shop": {"offers": {"2000000000": {"price": 1}}}})", false);
  // An index this far out is ignored; obeying it would mean filling in about two billion offers.
  EXPECT_EQ(shop->offers.size(), 3u);
  Relaunch();
  EXPECT_EQ(Shop()->x, 1);
}

TEST_F(ConfigTest, APermanentPatchSurvivesAndIsUndoneByTheNext) {
  ConfigTools::ApplyPatch(R"({"shop": {"x": 2, "special": {"price": 9}}})", true);
  // The counter patch holds the values from before: x was 1 and there was no special offer.
  EXPECT_EQ(*ReadFile(StoredFile(ConfigTools::kLastCounterPatchFilename)),
            R"({"shop":{"special":null,"x":1}})");
  ASSERT_TRUE(RestartCore());
  EXPECT_EQ(Shop()->x, 2);
  Relaunch();
  const auto shop = Shop();
  EXPECT_EQ(shop->x, 2);

  ConfigTools::ApplyPatch(R"({"shop": {"y": 20}})", true);
  // The stored counter patch is applied first, which resets x to 1 and removes the special offer;
  // then y becomes 20. Permanent patches therefore replace each other and do not add up.
  EXPECT_EQ(std::tuple(shop->x, shop->y, shop->special), std::tuple(1, 20, nullptr));
  Relaunch();
  EXPECT_EQ(std::tuple(Shop()->x, Shop()->y), std::tuple(1, 20));
  EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(ConfigTest, ANodeThatCannotBeReadKeepsItsDefaults) {
  // Both keys read as the number 1. The whole node falls back to its defaults, so not even the
  // first entry stays, and asking again returns the same node without a second error in the log.
  ConfigTools::ApplyPatch(R"({"counter": {"bins": {"1": 5, "01": 6}}})", false);
  const auto counter = Core::Config().GetConfigNode<CounterNode>("counter");
  EXPECT_TRUE(counter->bins.empty());
  EXPECT_EQ(Core::Config().GetConfigNode<CounterNode>("counter"), counter);
  EXPECT_THAT(log.lines,
              ElementsAre(HasSubstr("Error while deserializing config for key counter:\n"
                                    "Test.CounterNode\nThe key '01' is in the map twice.")));
}

TEST_F(ConfigTest, APatchIsRefusedIfMalformedOrIfTheLastCannotBeUndone) {
  ConfigTools::ApplyPatch(R"({"shop": {"x": 2}})", true);
  ConfigTools::ApplyPatch(R"({"shop": oops"})", true);
  // With an empty counter patch the stored patch cannot be undone. The third patch is refused
  // rather than laid over the second state, so x stays 2.
  WriteFile(StoredFile(ConfigTools::kLastCounterPatchFilename), "").OrThrow();
  ConfigTools::ApplyPatch(R"({"shop": {"x": 3}})", true);
  EXPECT_EQ(Shop()->x, 2);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Invalid json"), HasSubstr("merge won't happen")));
}

TEST_F(ConfigTest, AStoredPatchIsDroppedIfDamagedOrMadeForAnotherBuild) {
  const std::string patchFile = StoredFile(ConfigTools::kLastPatchFilename);
  // The first makes the stored patch unreadable. The second leaves it intact but changes the hash
  // of the configuration for which it was made. Both must end with the packaged value and no patch
  // file.
  const Action spoilers[] = {
      [&] { WriteFile(patchFile, "{x").OrThrow(); },
      [] { platform::Prefs().SetString(ConfigTools::kPatchedConfigHashKey, "other"); }};
  for (const Action& spoil : spoilers) {
    ConfigTools::ApplyPatch(R"({"shop": {"x": 2}})", true);
    spoil();
    ASSERT_TRUE(RelaunchCore());
    EXPECT_EQ(Shop()->x, 1);
    EXPECT_FALSE(FileExists(patchFile));
  }
}

TEST_F(ConfigTest, TheDiagnosticsSwitchFollowsPatches) {
  EXPECT_THROW(Exceptions::Throw(std::range_error("worn")), std::range_error);
  ConfigTools::ApplyPatch(R"({"diagnostics": {"throwExceptions": "False"}})", false);
  // The switch arrives as the text "False" and still counts as a bool. From then on the exception
  // is logged instead of thrown.
  Exceptions::Throw(std::range_error("worn"));
  EXPECT_THAT(log.lines, ElementsAre("Exception has not been thrown! worn"));
}

TEST_F(ConfigTest, TheShippedTextHasTheBuildsHashAlsoWhenCompressed) {
  EXPECT_FALSE(ConfigTools::IsConfigFileUnchanged());
  const std::string shipped = *ReadFile(AssetPath("resources/Core/config.json"));
  const std::string path = device->Paths().Resources() + "/Core/compressed_config.bytes";
  gzFile file = gzopen(path.c_str(), "wb");
  gzputs(file, shipped.c_str());
  // Closing writes out what is still buffered, so it has to come before the file is read.
  gzclose(file);
  // While the plain file exists it is preferred to the compressed one. Here it holds the fixture's
  // own text, which is why its hash does not match the build's.
  EXPECT_NE(ConfigTools::LoadConfigText(), shipped);

  device.RemoveResource("Core/config.json");
  EXPECT_EQ(ConfigTools::LoadConfigText(), shipped);
  EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
}

TEST(GenericData, IsOneTextThatChangesOnlyWhenMarked) {
  struct Sheet final : SerializedConfigNode {
    std::string Key() const override { return "sheet"; }
  } sheet;
  sheet.serializedGenericData = R"({"a":{"b":{"x":"1"}}})";
  EXPECT_EQ(sheet.GetGenericData("a/b")->GetValue("x"), "1");
  EXPECT_EQ(sheet.GetGenericData("a/c"), nullptr);

  sheet.GetOrCreateGenericData("a/c/d").AddProperty("y", "2");
  // The tree has changed, but without MarkDirty the text is left as it was.
  sheet.UpdateIfDirty();
  EXPECT_EQ(sheet.serializedGenericData, R"({"a":{"b":{"x":"1"}}})");
  sheet.MarkDirty();
  sheet.UpdateIfDirty();
  EXPECT_EQ(sheet.serializedGenericData, R"({"a":{"b":{"x":"1"},"c":{"d":{"y":"2"}}}})");
  // Here "x" is a property with a value, not a node, so nothing can be created below it.
  EXPECT_THROW(sheet.GetOrCreateGenericData("a/b/x/z"), std::invalid_argument);
}

TEST(GenericData, IsRebuiltFromItsOlderRecords) {
  const GenericObjectNode list{"1", "a/b", "", "List", {{"", "2"}, {"type", "2"}, {"j", "3"}}};
  const std::vector<GenericObjectNode> records = {
      list, {"2", "", "plain", "Text"}, {"3", "", R"({"n": 4, "type": "T"})"}};
  // The unnamed child, record 2, gets the index "0". The child under "type" is left out. Record 3
  // has no type of its own, so its JSON text is unfolded: "type" becomes the instance type and n a
  // node with the value 4.
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*ConvertLegacyGenericDataToContainer(records, {list})),
            R"({"a":{"b":{"core_InstanceType":"List",)"
            R"("0":{"core_InstanceType":"Text","core_InstanceValue":"plain"},)"
            R"("j":{"type":"T","n":{"core_InstanceValue":4}}}}})");

  // The record names itself as its child, so following it would not end.
  const GenericObjectNode ring{"1", "a", "", "", {{"", "1"}}};
  EXPECT_THROW(ConvertLegacyGenericDataToContainer({ring}, {ring}), std::invalid_argument);
}

}  // namespace
}  // namespace gb::Vorlen
