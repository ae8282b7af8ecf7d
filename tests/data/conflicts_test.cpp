/*
 * Drives conflict checks by raising the providers' events by hand, so a test decides when a check
 * opens and closes. SetUp stores a different value of one property in each of two profiles, and a
 * report offers the stored data of the second as the other side. The service reacts once the open
 * checks are closed; the published conflicts, the picked choices and the final status land in the
 * fixture's members, which the tests compare.
 */
#include "data/conflicts/data_conflict.h"
#include "data/data_fixture.h"

namespace gb::Vorlen::Data {
namespace {

struct BrokenProvider : DevicePrefsDataProvider {
  void Initialize(bool /*readOnly*/, ResultCallback callback) override { callback(false); }
};

/// Both containers hold "gold" of 1, and the profile "remote" has the other side's, of 2.
class ConflictsTest : public DataTest {
 protected:
  void SetUp() override {
    node.profiles = {{"Here", ""}, {"Remote", "remote"}};
    // Set before Start, which serializes the configuration; a later change to the node would wait
    // for the next start. Only Local gets the flag, a difference that the tests rely on.
    Local().initializeConflictingContainers = true;
    Start();
    // Here comes last, so the live value ends at 1 while 2 stays stored for Remote.
    for (const auto& [profile, gold] : {std::pair{"Remote", 2}, {"Here", 1}}) {
      Service().SwitchProfile(profile);
      // The switch takes frames. The value is set and saved after them, so that it lands in the
      // new profile.
      Step(2);
      Set("gold", gold);
      Service().SaveAll();
    }
    Service().DataConflict.Subscribe(listener,
                                     [this](const auto& each) { conflicts.push_back(each); });
    Service().DataConflictResolutionFinished.Subscribe(
        listener, [this](const auto& finished) { status = finished; });
  }

  static IDataProvider& Provider(const std::string& key) { return *Service().GetDataProvider(key); }

  /// Opens a check and reports a difference. Taking the other side asks for a restart.
  void Report(const std::string& key, std::shared_ptr<IDataProvider> otherSide =
                                          std::make_shared<DevicePrefsDataProvider>()) {
    // With the live provider's data identifier but the remote profile, the other side reads the
    // keys that start with "remote#".
    otherSide->SetDataIdentifier(Provider(key).DataIdentifier());
    otherSide->SetProfileIdentifier("remote");
    // A choice raises the finished event at once, so a resolution completes inside the call that
    // picks it. Key, name, restart and error are captured by copy because the choices outlive this
    // method.
    const auto choice = [this, key](std::string name, bool restart, std::string error) {
      return [=, this] {
        choices.push_back(key + " " + name);
        Provider(key).DataConflictResolutionFinished.Raise(restart, error);
      };
    };
    Provider(key).WillCheckDataConflict.Raise();
    Provider(key).DataUpdateConflict.Raise(
        {{"", {Service().GetDataProvider(key), otherSide}}},
        {choice("current", false, ""), choice("alternative", true, ""),
         choice("failed", false, "no luck")});
  }

  LifetimeScope listener;
  std::vector<std::shared_ptr<DataConflict>> conflicts;
  std::vector<std::string> choices;
  std::optional<DataConflictResolutionStatus> status;
};

TEST_F(ConflictsTest, OverlappingChecksGiveOneConflictAndEachProviderOneAnswer) {
  Report("Local");
  Report("Other");
  // Other's check is still open, so nothing is published yet. Closing the last one gives a single
  // conflict for both containers.
  Provider("Local").DataConflictChecked.Raise();
  EXPECT_TRUE(conflicts.empty());
  Provider("Other").DataConflictChecked.Raise();
  ASSERT_EQ(conflicts.size(), 1u);

  DataConflict& conflict = *conflicts[0];
  EXPECT_EQ(conflict.GetCurrentReadOnlyDataContainer("Local")->GetPropertyValue<int>("gold"), 1);
  // The lookup goes by the profile in conflict, not by the one the data came from: "Here" finds
  // the 2, "Remote" finds nothing.
  const auto otherSide = conflict.GetAlternativeReadOnlyDataContainer("Local", "Here");
  EXPECT_EQ(otherSide->GetPropertyValue<int>("gold"), 2);
  EXPECT_EQ(otherSide->GetPropertyValue<int>("missing", -1), -1);
  // Without the flag, Other's alternative is handed out before it is loaded.
  EXPECT_FALSE(conflict.GetAlternativeReadOnlyDataContainer("Other")->IsInitialized());
  EXPECT_EQ(conflict.GetAlternativeReadOnlyDataContainer("Local", "Remote"), nullptr);

  // Other is answered alone, which leaves only Local for UseAlternativeData and nothing for
  // UseCurrentData.
  conflict.dataContainersConflicts["Other"]->ConflictResolutionFailed();
  EXPECT_TRUE(Service().IsResolvingConflict());
  conflict.UseAlternativeData();
  conflict.UseCurrentData();
  EXPECT_THAT(choices, ElementsAre("Other failed", "Local alternative"));
  EXPECT_FALSE(Service().IsResolvingConflict());
  ASSERT_TRUE(status);
  // One failure makes the whole status unsuccessful, yet the restart that Local's choice asked for
  // is kept.
  EXPECT_FALSE(status->IsSuccessful());
  EXPECT_TRUE(status->IsCoreRestartRequired());
  EXPECT_TRUE(status->IsDataContainerConflictResolutionSuccessful("Local"));
  EXPECT_EQ(status->GetDataContainerConflictResolutionError("Other"), "no luck");

  Service().SaveImmediately("Local", answers.Callback());
  Service().SaveImmediately("Other", answers.Callback());
  EXPECT_THAT(answers.results, ElementsAre(false, true)) << "the old values must not be saved";
}

TEST_F(ConflictsTest, AnotherSideThatCannotBeReadFailsWithoutAsking) {
  // Local's flag makes the service load the other side before it publishes, and this provider
  // answers that with false.
  Report("Local", std::make_shared<BrokenProvider>());
  Provider("Local").DataConflictChecked.Raise();
  EXPECT_TRUE(conflicts.empty());
  EXPECT_THAT(choices, ElementsAre("Local failed"));
  EXPECT_FALSE(status.value().IsSuccessful());
}

// Other lacks the flag that loads the other side, so here it is the legacy event that needs it
// loaded.
TEST_F(ConflictsTest, TheLegacyListenerGetsBothSidesReady) {
  Service().DataConflictLegacy.Subscribe(listener, [](const LegacyDataConflict& conflict) {
    EXPECT_TRUE(conflict.alternative->IsInitialized());
    conflict.useCurrent();
  });
  Report("Other");
  Provider("Other").DataConflictChecked.Raise();
  EXPECT_THAT(choices, ElementsAre("Other current"));
  EXPECT_TRUE(status.value().IsSuccessful());
}

TEST_F(ConflictsTest, DataChangedFromOutsideReachesTheLiveProperties) {
  // Puts the stored 2 over the live profile's chunk without telling the service, whose property
  // changes once DataUpdated is raised.
  Prefs().SetString("chunk_0_0", Prefs().GetString("remote#chunk_0_0"));
  Provider("Local").DataUpdated.Raise();
  EXPECT_EQ(Value("gold"), 2);

  Provider("Local").PropertyDataUpdated.Raise("missing");
  EXPECT_FALSE(Service().IsDataFormatCorrect("Local"));
}

}  // namespace
}  // namespace gb::Vorlen::Data
