/*
 * Checks which container holds a property, what moves, deletions and clears do to stored values,
 * and how profiles keep their data apart. Start acts as a new process, so a value read after it
 * must come from storage, not from memory. Tests therefore save, start again and read through
 * Value, which creates nothing that could hide a loss. Refusals show in the answers and log lines,
 * and the order of writes in the recorded save events.
 */
#include "data/data_commands.h"
#include "data/data_fixture.h"

namespace gb::Vorlen::Data {
namespace {

using PropertiesTest = DataTest;

TEST_F(PropertiesTest, AKeyHasOneHolderOneTypeAndOneContainer) {
  Local().propertiesDefinitions = {{"pinned"}};
  Start();
  const Property<int> gold = Service().GetProperty<int>("gold", 5);
  // The first request ties the key to Local and to int. A later one gets the same holder whatever
  // container or default it names, and null if it names another type.
  EXPECT_EQ(Service().GetProperty<int>("gold", 6, "Other"), gold);
  EXPECT_EQ(Service().GetTemporaryProperty<int>("gold"), gold);
  EXPECT_EQ(Service().GetProperty<float>("gold"), nullptr);
  // The definition outranks the container that the caller names, so the key stays in Local.
  Set("pinned", 1, "Other");
  Set("homeless", 1, "Nowhere");
  Service().GetProperty("untyped", TypeOf<int>(), Box(8), "Local");
  DataCommands::SetBoolProperty({"commanded", true});

  EXPECT_EQ(Value("untyped"), 8);
  EXPECT_THAT(Service().GetProperties("Local").Keys(),
              ElementsAre("gold", "pinned", "untyped", "commanded"));
  // One line each for gold in Other, gold as a float, pinned and homeless, in the order of the
  // calls. The temporary request for gold logs nothing.
  EXPECT_THAT(log.lines,
              ElementsAre(HasSubstr("two different data containers"), HasSubstr("different type"),
                          HasSubstr("Container 'Local' will be used"),
                          HasSubstr("Property will not be saved")));
  EXPECT_ANY_THROW(Service().GetProperty("mistyped", TypeOf<int>(), Box(1.0f), "Local"));
}

TEST_F(PropertiesTest, ALateLoadUpdatesTheHolderThatCallersHave) {
  Start();
  Set("gold", 7);
  Service().SaveAll();
  Local().initializeAutomatically = false;
  Start();
  const Property<int> gold = Service().GetProperty<int>("gold");
  // Local is not loaded yet, so the save is refused; otherwise the default could replace the
  // stored 7. The first load then succeeds, and the second answers false because there is nothing
  // left to load.
  Service().Save("Local", answers.Callback());
  Service().InitializeDataContainer("Local", answers.Callback());
  Service().InitializeDataContainer("Local", answers.Callback());
  EXPECT_THAT(answers.results, ElementsAre(false, true, false));
  EXPECT_EQ(gold->Value(), 7);
}

// If the process dies between the two saves, the property is in both containers rather than in
// neither.
TEST_F(PropertiesTest, AMovedPropertyIsSavedInItsDestinationFirst) {
  const std::function<void()> moves[] = {
      [&] { Service().GetProperty<int>("gold", 0, "Other"); },
      [&] { Service().MoveProperties("Local", "Other"); },
      [&] {
        Other().propertiesDefinitions = {{"gold"}};
        Start();
      },
  };
  for (const auto& move : moves) {
    Prefs().DeleteAll();
    // Start keeps only what is on the disk, so the deletion has to be saved too, or the last
    // round's data would return.
    EXPECT_TRUE(Prefs().Save());
    Start();
    Set("gold", 7);
    Service().SaveAll();
    Start();
    events.clear();
    move();
    // Asks for Local alone, yet Other has to be saved before it.
    Service().Save("Local");
    ASSERT_GE(events.size(), 2u);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 2),
                ElementsAre("save Other", "save Local"));
    // Without the definition, the next start cannot move gold again, so finding it in Other proves
    // that it was stored there.
    Other().propertiesDefinitions.clear();
    Start();
    EXPECT_THAT(Service().GetProperties("Other").Keys(), ElementsAre("gold"));
    EXPECT_EQ(Value("gold"), 7);
  }
}

TEST_F(PropertiesTest, ASourceIsNotSavedWhileItsDestinationCannotBe) {
  Start();
  Set("gold", 7);
  Service().SaveAll();
  // Other is never loaded and so cannot be saved. Saving Local would then drop the only stored
  // copy of gold.
  Other().initializeAutomatically = false;
  Start();
  Service().GetProperty<int>("gold", 0, "Other");
  Service().SaveAll(answers.Callback());
  Start();
  EXPECT_THAT(answers.results, ElementsAre(false));
  EXPECT_EQ(Value("gold"), 7);
}

TEST_F(PropertiesTest, BadRequestsAnswerFalseAndChangeNothing) {
  node.allowClear = false;
  Start();
  Set("gold", 1);
  Service().GetTemporaryProperty<int>("temporary");
  Service().Save("Nowhere", answers.Callback());
  Service().SaveProperty("unknown", answers.Callback());
  Service().SaveProperty("temporary", answers.Callback());
  Service().DeletePropertyAndSave("unknown", answers.Callback());
  // One bad entry, here a duplicate and next a temporary property, refuses the whole list, so gold
  // is not deleted either.
  Service().DeletePropertiesAndSave({"gold", "gold"}, answers.Callback());
  Service().DeletePropertiesAndSave({"gold", "temporary"}, answers.Callback());
  Service().MoveProperties("Local", "Nowhere", answers.Callback());
  Service().ClearAll(answers.Callback());
  Service().ClearProfileData("Nobody", answers.Callback());
  EXPECT_EQ(answers.results, std::vector(9, false));
  EXPECT_EQ(log.lines.size(), 9u);
  // Writes out what is in memory, so a deletion carried out by half would show after the restart.
  Service().SaveAll();
  Start();
  EXPECT_EQ(Value("gold"), 1);
}

TEST_F(PropertiesTest, ClearingAndRestartingAnswersFromTheNewService) {
  Start();
  Set("gold", 1);
  Service().SaveAll();
  // Keeps the old service's lifetime to see it end; Service() gives the new one afterwards.
  const Lifetime oldService = Service();
  Service().ClearAllAndReinitialize(answers.Callback());
  Await(answers, 1);
  // Gives a second answer time to show up.
  Step(2);
  EXPECT_THAT(answers.results, ElementsAre(true));
  EXPECT_FALSE(oldService.IsAlive());
  EXPECT_EQ(Value("gold"), std::nullopt);
}

class ProfilesTest : public DataTest {
 protected:
  ProfilesTest() { node.profiles = {{"First", ""}, {"Second", "p2"}}; }

  static std::vector<ProfileState> States() {
    std::vector<ProfileState> states;
    // The answer has to come before the call returns, because the lambda writes to a local
    // variable.
    Service().GetProfilesStates([&](bool, const auto& answer) { states = answer; });
    return states;
  }
};

TEST_F(ProfilesTest, EachKeepsItsOwnDataAndTheChoiceSurvives) {
  Start();
  Set("gold", 1);
  Service().SaveAll();
  EXPECT_THAT(Service().GetProfilesKeys(), ElementsAre("First", "Second"));
  EXPECT_THAT(States(), ElementsAre(ProfileState{"First", false}, ProfileState{"Second", true}));

  Service().SwitchProfile("Second");
  Step(2);
  EXPECT_EQ(Value("gold"), std::nullopt);
  Set("gold", 2);
  Service().SaveAll();
  Start();
  EXPECT_EQ(Service().CurrentProfileKey(), "Second");
  EXPECT_EQ(Value("gold"), 2);
  // The profile's identifier is the prefix of its stored keys.
  EXPECT_EQ(Prefs().GetString("p2#dict_formatter_meta_0"), "chunk_0_0");

  // The chosen profile leaves the configuration, and the next start falls back to First's data,
  // where gold is 1.
  node.profiles.pop_back();
  Start();
  EXPECT_THAT(Service().GetProfilesKeys(), ElementsAre("First"));
  EXPECT_EQ(Service().CurrentProfileKey(), "");
  EXPECT_EQ(Value("gold"), 1);
}

TEST_F(ProfilesTest, TheCurrentOneCanBeSavedAgainAfterItWasCleared) {
  // Other stores each property alone, so saving one again brings back just that one, while Local
  // comes back as a whole.
  StorePerProperty(Other(), SerializationFormat::Json);
  Start();
  Set("gold", 1);
  Set("saved again", 2, "Other");
  Set("not saved again", 3, "Other");
  Service().SaveAll();
  // Clears what is stored but leaves the live properties, which is why they can be saved again
  // below.
  Service().ClearProfileData("First", answers.Callback());
  EXPECT_TRUE(States().front().isEmpty);

  Service().Save("Local");
  Service().SaveProperty("saved again");
  Start();
  EXPECT_EQ(Value("gold"), 1);
  EXPECT_THAT(Service().GetProperties("Other").Keys(), ElementsAre("saved again"));
}

}  // namespace
}  // namespace gb::Vorlen::Data
