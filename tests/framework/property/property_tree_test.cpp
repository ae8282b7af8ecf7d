/*
 * Checks when properties, property trees and semaphores raise their events, and what state a
 * listener finds at that moment. The fixture's Note turns a name into an action that appends it to
 * `events`, so order and number of events are compared as one list. Misuse is reported in the log
 * instead, which `log` captures.
 */
#include "framework/property/property_tree.h"

#include <gmock/gmock.h>

#include <cmath>

#include "framework/property/semaphore.h"
#include "framework/serialization/json.h"
#include "support/world_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PropertyTest : public testing::Test {
 protected:
  Action Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }

  std::vector<std::string> events;
  LifetimeScope life;
  LogCapture log;
};

TEST_F(PropertyTest, OnlyAChangeRaisesEvents) {
  SmartProperty<float> gauge(NAN);
  gauge.SmartPropertyValueChanged.Subscribe(life, [&](auto& any) { Note(any.ToString())(); });
  gauge.ValueChangedFrom.Subscribe(life, [&](float, float old) { Note(fmt::format("{}", old))(); });
  // NaN over NaN and -0.0 over 0.0 count as no change, so only the step from NaN to 0 raises
  // events here.
  for (const float value : {NAN, 0.0f, -0.0f}) {
    gauge.SetValue(value);
  }
  EXPECT_TRUE(gauge.Update(1));
  gauge.SetUntypedValue(Box(2.5f));
  // The property holds a float, and a boxed int is refused rather than converted.
  EXPECT_THROW(gauge.SetUntypedValue(Box(3)), std::invalid_argument);
  EXPECT_THAT(events, ElementsAre("nan", "0", "1", "2.5"));
}

TEST_F(PropertyTest, PathsLeadThroughChildren) {
  PropertyTree tree;
  // Passing a second argument creates the missing nodes on the way; the lookup of "x/y" without
  // one returns null.
  tree.GetProperty("a/b/c", "d")->SetValue("e");
  EXPECT_EQ(tree.GetValue("a/b/c"), "e");
  EXPECT_TRUE(tree.ContainsPropertyTreeKey("a/b"));
  EXPECT_FALSE(tree.ContainsPropertyKey("a/b"));
  EXPECT_EQ(tree.GetProperty("x/y"), nullptr);
  EXPECT_EQ(tree.GetPropertyTree("a/x/y"), nullptr);
  // The key "a" already names a subtree, so a property cannot take it.
  EXPECT_EQ(tree.AddProperty("a", "taken"), nullptr);
  EXPECT_THAT(log.lines, ElementsAre("Requested path x/y cannot be resolved in property tree ",
                                     HasSubstr("same key 'a'")));
}

TEST_F(PropertyTest, AMergeTellsOfEachNodeOnceItIsWhole) {
  const auto tree = Json::GetPropertyTreeFromJson(R"({"a":1,"b":1,"p":1,"t":{},"u":{},"n":{}})");
  tree->ObjectChanged.Subscribe(life, Note("root"));
  tree->GetPropertyTree("n")->ObjectChanged.Subscribe(life, Note("n"));
  // Reads "b" while the change of "a" is being told. It notes 3 and not 1, so all values of the
  // node are set before its events go out.
  tree->GetProperty("a")->ValueChanged.Subscribe(life,
                                                 [&](auto&) { Note (*tree->GetValue("b"))(); });

  // The null replaces subtree "t", but the 4 is refused for "u", which stays empty and causes the
  // log line. "p" turns from a value into a subtree and moves to the end.
  tree->Update(
      *Json::GetPropertyTreeFromJson(R"({"a":2,"b":3,"t":null,"u":4,"p":{},"n":{"k":5}})"));
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree),
            R"({"a":2,"b":3,"t":null,"u":{},"n":{"k":5},"p":{}})");
  // The child "n" is complete first, then the root's own values are told, and the root itself
  // comes last.
  EXPECT_THAT(events, ElementsAre("n", "3", "root"));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("other than 'null'")));
}

TEST_F(PropertyTest, ASemaphoreTellsOfItsFirstAndLastHolder) {
  Semaphore busy;
  busy.Locked.Subscribe(life, Note("locked"));
  busy.Unlocked.Subscribe(life, Note("unlocked"));
  busy.Raise();
  busy.Raise();
  // Two raises make the count 2. The releases take it to 1, then to 0 with "unlocked", and the
  // third is logged and leaves it at 0.
  for (int i = 0; i < 3; ++i) {
    busy.Release();
  }
  EXPECT_EQ(busy.Value(), 0);
  EXPECT_THAT(events, ElementsAre("locked", "unlocked"));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Value is 0 when trying to release")));
}

}  // namespace
}  // namespace gb::Vorlen
