/*
 * Plays several devices against one game host and checks that gold saved on a device reaches the
 * account, or is kept until it can. StartOn begins a new run on the named device, SaveGold writes
 * a value, Link ties the device to the account, and Settle lets outstanding requests finish. When
 * both sides hold data, `conflict` is set, and the test settles it with UseCurrentData for the
 * device or UseAlternativeData for the host. Most checks therefore compare Gold, the device's
 * value, with HostedGold, the account's, often after another StartOn to prove that the state was
 * stored.
 */
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "cloud/cloud_fixture.h"
#include "support/full_disk.h"

namespace gb::Vorlen::DataPoints {
namespace {

/// The phone has linked 10 gold to the account.
class SyncTest : public CloudTest {
 protected:
  // The save made before Link must cause no traffic, which shows that uploading starts with the
  // link. The data point's id is noted last because the device gets it by linking.
  void SetUp() override {
    StartOn("phone");
    SaveGold(10);
    ASSERT_THAT(host.TakeEndpoints(), IsEmpty());
    Link();
    ASSERT_EQ(linked, true);
    accountsDataPoint = Provider().DataPointId();
  }

  /// Has the tablet, with 5 gold of its own, log in and be asked.
  void AskTheTablet() {
    StartOn("tablet");
    SaveGold(5);
    Link();
    ASSERT_TRUE(conflict);
  }

  /// The tablet has saved 20 gold to the account, and the phone, which has not heard, 11.
  void Diverge() {
    AskTheTablet();
    conflict->UseAlternativeData();
    Settle();
    // The new start is required: once the host's side is taken, saves are refused until the game
    // restarts.
    StartOn("tablet");
    SaveGold(20);
    StartOn("phone");
    ASSERT_TRUE(conflict);
    // While the conflict is open, a save succeeds on the device but is not uploaded. That leaves
    // 11 here against 20 on the host.
    EXPECT_EQ(SaveGold(11), true);
    EXPECT_EQ(HostedGold(), 20);
  }

  std::string accountsDataPoint;
};

TEST_F(SyncTest, ALinkedDeviceUploadsItsSavesAndFindsItsLinkAgain) {
  EXPECT_EQ(HostedGold(), 10);
  // The saves are started without waiting for one another, so requests can overlap. Whatever is
  // merged or queued, the last value of each burst has to win, ending at 50.
  for (int gold = 11; gold <= 30; ++gold) {
    StartSavingGold(gold);
  }
  Settle();
  for (int gold = 31; gold <= 50; ++gold) {
    StartSavingGold(gold);
  }
  Settle();
  EXPECT_EQ(HostedGold(), 50);
  host.TakeRequests();
  StartOn("phone");
  EXPECT_THAT(host.TakeEndpoints(), ElementsAre("StartSession", "GetDatapoint"));
  EXPECT_TRUE(Service().HasAlias("Cloud"));
  EXPECT_FALSE(Provider().IsOffline());
  EXPECT_EQ(Gold(), 50);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SyncTest, TheLinkAndTheDataPointCanBeLookedUpByContainer) {
  // An empty list asks for nothing and so holds; a single container without an alias makes the
  // whole answer false.
  EXPECT_TRUE(Service().AllHaveAlias({}));
  EXPECT_TRUE(Service().AllHaveAlias({"Cloud"}));
  EXPECT_FALSE(Service().AllHaveAlias({"Cloud", "Missing"}));
  const auto aliases = DataPointService::GetAliases("Cloud");
  ASSERT_TRUE(aliases);
  EXPECT_THAT(*aliases, testing::SizeIs(1));
  EXPECT_EQ(DataPointService::GetAliases("Missing"), std::nullopt);

  ASSERT_THAT(Store().GetProfilesKeys(), testing::Not(IsEmpty()));
  for (const std::string& profile : Store().GetProfilesKeys()) {
    EXPECT_EQ(DataPointService::GetDataPointId("Cloud", profile), accountsDataPoint);
  }
  // An unknown container gives an empty id here, whereas GetAliases gives nullopt. An unknown
  // profile also gives an empty id, but leaves a line in the log.
  EXPECT_EQ(DataPointService::GetDataPointId("Missing", ""), "");
  EXPECT_EQ(DataPointService::GetDataPointId("Cloud", "Missing"), "");
  EXPECT_THAT(log.lines,
              testing::Contains(testing::HasSubstr("Unable to find profile with key 'Missing'")));
}

TEST_F(SyncTest, WhateverTheHostDoesASaveIsKeptAndGoesUpLaterWithoutAConflict) {
  const Action troubles[] = {
      [&] { device->SetReachable(false); },
      [&] { host.AnswerWith({.status = 500}); },
      [&] { host.AnswerWith(ServerResponse::Json("garbage")); },
      [&] { host.AnswerWith(ServerResponse::Json(R"({"Ss": true, "Data": {}})")); },
      [&] { host.Restart(); },
      [&] {  // Applies the upload, but its answer is lost.
        // The comma runs the upload first and then returns the 502. The host is now ahead of what
        // the device was told, and this must not be taken for another device's progress.
        host.SetFault([](const auto&, const auto& run) { return run(), ServerResponse{502}; });
      },
  };
  int gold = 10;
  // Each pass saves once in good order and twice in trouble. In the first, 11 goes up normally, 12
  // and 13 meet the trouble, the phone restarts with 13, and after healing one more start brings
  // the host to 13.
  for (const Action& trouble : troubles) {
    SCOPED_TRACE(gold);
    SaveGold(++gold);
    trouble();
    EXPECT_EQ(SaveGold(++gold), true);
    EXPECT_EQ(SaveGold(++gold), true);
    StartOn("phone");
    EXPECT_EQ(Gold(), gold);
    host.Heal();
    StartOn("phone");
    EXPECT_FALSE(conflict);
    EXPECT_EQ(HostedGold(), gold);
  }
}

TEST_F(SyncTest, ADamagedCacheIsNotUploadedAndTheAccountsCopyIsOfferedInItsPlace) {
  platform::Prefs().SetString("chunk_1_0", "damaged");
  EXPECT_TRUE(platform::Prefs().Save());
  // Starting twice without an answer shows that the question returns and that the damaged chunk
  // stays where it was until a choice is made.
  for (int unanswered = 0; unanswered < 2; ++unanswered) {
    StartOn("phone");
    EXPECT_FALSE(Store().IsDataFormatCorrect("Cloud"));
    ASSERT_TRUE(conflict);
    EXPECT_EQ(platform::Prefs().GetString("chunk_1_0"), "damaged");
  }
  EXPECT_EQ(HostedGold(), 10);
  const std::string dump = Store().DataDumpPath("Cloud");
  EXPECT_EQ(*ReadFile(dump), "damaged");

  conflict->UseAlternativeData();
  Settle();
  StartOn("phone");
  EXPECT_TRUE(Store().IsDataFormatCorrect("Cloud"));
  EXPECT_EQ(Gold(), 10);
  // Two starts met the damage, yet the folder holds a single dump, so dumps do not pile up with
  // each start.
  EXPECT_EQ(std::ranges::distance(
                std::filesystem::directory_iterator(std::filesystem::path(dump).parent_path())),
            1);
}

TEST_F(SyncTest, ALostKeyListIsRebuiltAndOneThatCannotBeLeavesBothSidesAsTheyWere) {
  using platform::Prefs;
  // The chunk is still in its place, so the list of keys can be rebuilt from it without asking the
  // player.
  Prefs().DeleteKey("dict_formatter_meta_1");
  EXPECT_TRUE(Prefs().Save());
  StartOn("phone");
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(HostedGold(), 10);

  const std::string chunk = Prefs().GetString("chunk_1_0");
  Prefs().DeleteKey("dict_formatter_meta_1");
  Prefs().DeleteKey("chunk_1_0");
  // The chunk now sits at index 1 with nothing at index 0, so no complete list can be rebuilt.
  // Saving is refused in this state, and neither the stray chunk nor the host's copy may change.
  Prefs().SetString("chunk_1_1", chunk);
  EXPECT_TRUE(Prefs().Save());
  StartOn("phone");
  EXPECT_FALSE(Store().IsDataFormatCorrect("Cloud"));
  EXPECT_EQ(SaveGold(1), false);
  EXPECT_EQ(HostedGold(), 10);
  EXPECT_EQ(Prefs().GetString("chunk_1_1"), chunk);
  EXPECT_FALSE(Prefs().HasKey("chunk_1_0"));

  ASSERT_TRUE(conflict);
  conflict->UseAlternativeData();
  Settle();
  StartOn("phone");
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(Prefs().GetString("dict_formatter_meta_1"), "chunk_1_0");
}

TEST_F(SyncTest, ADeviceThatHasLostItsChunkIsAskedAndGetsItsProgressBack) {
  // The key list stays behind, so the device must not pass for a new, empty one. Otherwise its
  // next save could replace the account's 10 gold.
  platform::Prefs().DeleteKey("chunk_1_0");
  EXPECT_TRUE(platform::Prefs().Save());
  for (int unanswered = 0; unanswered < 2; ++unanswered) {
    StartOn("phone");
    ASSERT_TRUE(conflict);
    EXPECT_FALSE(Store().IsDataFormatCorrect("Cloud"));
    EXPECT_EQ(SaveGold(1), false);
  }
  conflict->UseAlternativeData();
  StartOn("phone");
  EXPECT_EQ(Gold(), 10);
}

TEST_F(SyncTest, ADamagedDownloadDoesNotReplaceTheDevicesData) {
  Diverge();
  // In turn: a renamed field, altered content, a body cut short, and content filed under a key
  // that the game does not own.
  const std::function<std::string(const std::string&)> damages[] = {
      [](const auto& body) { return ReplaceAll(body, R"("Contents")", R"("Lost")"); },
      [](const auto& body) { return ReplaceAll(body, "AQUB", "????"); },
      [](const auto& body) { return body.substr(0, body.find("AQUB")); },
      [](const auto& body) { return ReplaceAll(body, "chunk_1_0", "preference"); },
  };
  // This key is the one the last damage writes to, so a download stored without checking its keys
  // would overwrite the player's value.
  platform::Prefs().SetString("preference", "the player's");
  EXPECT_TRUE(platform::Prefs().Save());
  for (const auto& damage : damages) {
    host.SetFault([&damage, isFirst = true](const std::string& endpoint, const auto& run) mutable {
      ServerResponse answer = run();
      // Only the first download is damaged. The endpoint is tested before the exchange, so other
      // requests do not use up the flag.
      if (endpoint == "GetDatapoint" && std::exchange(isFirst, false)) {
        answer.body = damage(answer.body);
      }
      return answer;
    });
    StartOn("phone");
    // Not every damage need lead to a conflict. Where one does, choosing the damaged side must
    // still leave the device's 11 gold in place.
    if (conflict) {
      conflict->UseAlternativeData();
      Settle();
    }
    host.Heal();
    StartOn("phone");
    EXPECT_EQ(Gold(), 11);
    EXPECT_EQ(platform::Prefs().GetString("preference"), "the player's");
  }
}

TEST_F(SyncTest, AConflictCanBeSettledForTheDevice) {
  Diverge();
  // The host's side can be read before a choice is made, so both values can be compared.
  EXPECT_EQ(conflict->GetAlternativeReadOnlyDataContainer("Cloud")->GetPropertyValue<int>("gold"),
            20);
  conflict->UseCurrentData();
  Settle();
  EXPECT_TRUE(resolution.value().IsSuccessful());
  EXPECT_FALSE(resolution->IsCoreRestartRequired());
  EXPECT_EQ(HostedGold(), 11);
  SaveGold(12);
  EXPECT_EQ(HostedGold(), 12);
}

TEST_F(SyncTest, OnceTheHostsSideIsTakenNoSaveChangesAnything) {
  Diverge();
  conflict->UseAlternativeData();
  EXPECT_TRUE(resolution.value().IsCoreRestartRequired());
  // The running game still holds the phone's old 11 gold. A save, a delete or a flush before the
  // restart would put that over the 20 just taken, so none of them may reach the device or the
  // host.
  EXPECT_EQ(SaveGold(12), false);
  Provider().SaveAll(nullptr);
  Provider().DeleteAll(nullptr);
  EXPECT_TRUE(platform::Prefs().Save());
  StartOn("phone");
  EXPECT_FALSE(conflict);
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(HostedGold(), 20);
}

TEST_F(SyncTest, ASecondDeviceThatKeepsItsOwnDataTakesTheAccountAlong) {
  AskTheTablet();
  conflict->UseCurrentData();
  Settle();
  EXPECT_EQ(linked, true);
  // The last request moves the account's alias to the tablet's own data point. The doubled braces
  // are fmt's escapes for single ones in the JSON.
  EXPECT_EQ(host.TakeRequests().back().Form().at("DataPointsInfo"),
            fmt::format(R"([{{"dataPointId":"{}","accessToken":null,"aliasType":"{}-test",)"
                        R"("aliasId":"alias_1_player"}}])",
                        Provider().DataPointId(), DataPointConfigNode::Load()->uniqueAppId));
  EXPECT_FALSE(resolution.value().IsCoreRestartRequired());
  EXPECT_TRUE(Service().HasAlias("Cloud"));
  EXPECT_EQ(HostedGold(), 5);
  // The old data point keeps its 10 gold and only loses the alias, which the phone notices at its
  // next start.
  EXPECT_EQ(HostedGold(accountsDataPoint), 10);
  StartOn("phone");
  EXPECT_FALSE(Service().HasAlias("Cloud"));
}

TEST_F(SyncTest, AFailedSwitchOfAccountLeavesTheDeviceAsItWasAndAbleToSave) {
  const Action failures[] = {
      [&] {
        host.AnswerWith({.status = 500});
        conflict->UseAlternativeData();
        Settle();
        host.Heal();
      },
      [&] {
        conflict->UseAlternativeData();
        // The disk is full just until this scope ends, so the download fails to be stored but the
        // save of 6 gold below has room again.
        const test::FullDisk fullDisk;
        Settle();
      },
  };
  // So that the account's data has still to be downloaded after the choice.
  patch = R"({"data": {"dataContainers": {"1": {"initializeConflictingContainers": false}}}})";
  for (const Action& takeAndFail : failures) {
    AskTheTablet();
    takeAndFail();
    EXPECT_EQ(linked, false);
    EXPECT_FALSE(resolution.value().IsSuccessful());
    // A failed switch must not leave saves blocked as a successful one does until the restart. The
    // device keeps its own data and has no data point.
    EXPECT_EQ(SaveGold(6), true);
    StartOn("tablet");
    EXPECT_EQ(Gold(), 6);
    EXPECT_EQ(Provider().DataPointId(), "");
  }
}

TEST_F(SyncTest, AnAnswerThatLeavesTheAliasOutLinksNothing) {
  StartOn("tablet");
  // The answers give no data, an empty list, and the player's alias id under another type. None
  // may be read as an account without data, which would send the linking request and turn
  // uploading on.
  for (const char* answer : {
           R"({"Ss": true, "Data": {}})",
           R"({"Ss": true, "Data": {"DataPointsInfo": []}})",
           R"({"Ss": true, "Data": {"DataPointsInfo": [{"aliasType": "other",
               "aliasId": "alias_1_player", "dataPointId": ""}]}})",
       }) {
    SCOPED_TRACE(answer);
    host.AnswerWith(ServerResponse::Json(answer), "GetDatapointsInfo");
    host.TakeRequests();
    Link();
    EXPECT_EQ(linked, false);
    EXPECT_THAT(host.TakeEndpoints(), testing::Not(testing::Contains("ManageDatapointsAliases")));
    EXPECT_FALSE(Provider().SaveToServer());
  }
}

TEST_F(SyncTest, AClearThatFailedIsRepeatedAtTheNextStart) {
  host.AnswerWith({.status = 500});
  Service().ClearAlias("Cloud", std::nullopt, [this](bool success) { linked = success; });
  Provider().SetSaveToServer(false);
  Settle();
  EXPECT_EQ(linked, false);
  host.Heal();
  host.TakeRequests();
  StartOn("phone");
  // The failed clear is remembered on the device and sent again after the session starts. The next
  // start makes no requests, which shows that it was then done with.
  EXPECT_THAT(host.TakeEndpoints(), ElementsAre("StartSession", "ManageDatapointsAliases"));
  StartOn("phone");
  EXPECT_THAT(host.TakeEndpoints(), IsEmpty());

  StartOn("tablet");
  Link();
  EXPECT_FALSE(conflict);
}

TEST_F(CloudTest, KeepingTheDevicesDataAlsoKeepsThatOfItsOtherProfiles) {
  patch = R"({"data": {"profiles": [{"key": "First", "uniqueIdentifier": ""},
                                    {"key": "Second", "uniqueIdentifier": "p2"}]}})";
  // The profile is switched in the running game first, so that the start that follows opens with
  // it.
  const auto switchTo = [&](const char* profile, const char* deviceName) {
    Store().SwitchProfile(profile);
    StartOn(deviceName);
  };
  StartOn("phone");
  switchTo("Second", "phone");
  SaveGold(10);
  Link();

  StartOn("tablet");
  switchTo("Second", "tablet");
  SaveGold(5);
  // The tablet links while First is active, although its 5 gold is in Second. Keeping the device's
  // data must upload both profiles, or the phone's 10 would remain for Second.
  switchTo("First", "tablet");
  Link();
  ASSERT_TRUE(conflict);
  conflict->UseCurrentData();
  Settle();
  EXPECT_EQ(linked, true);
  switchTo("Second", "tablet");
  EXPECT_TRUE(Service().HasAlias("Cloud"));
  EXPECT_EQ(HostedGold(), 5);

  bool isEmpty = false;
  Store().ClearProfileData("Second", "Cloud", nullptr);
  Settle();
  Store().GetProfileState("Second", "Cloud",
                          [&](bool, const auto& state) { isEmpty = state.isEmpty; });
  Settle();
  EXPECT_TRUE(isEmpty);
}

TEST_F(CloudTest, ADamagedRecordOfAJsonCacheIsReportedAndNotUploaded) {
  patch = R"({"data": {"dataContainers": {"1": {"dataContainerDefinitionHistory": [{
      "serializationFormat": "Json",
      "formatterTypeName": "Vorlen.Data.DictionaryContainerFormatter"}]}}}})";
  StartOn("phone");
  SaveGold(3);
  Link();
  // With this format the value is stored under its own name, "gold", so the damage hits one record
  // and not a whole chunk.
  platform::Prefs().SetString("gold", "damaged");
  EXPECT_TRUE(platform::Prefs().Save());
  StartOn("phone");
  EXPECT_FALSE(Store().IsDataFormatCorrect("Cloud"));
  EXPECT_EQ(HostedGold(), 3);
}

TEST_F(CloudTest, AnotherHostMayWriteItsAnswersMoreLoosely) {
  StartOn("phone");
  SaveGold(3);
  host.SetFault([](const auto& /*endpoint*/, const auto& run) {
    ServerResponse answer = run();
    // The changes keep the meaning: null or an empty array for empty values, a string for a
    // boolean, escaped slashes and extra line breaks. The reader has to accept all of them
    // together.
    for (const auto& [ours, theirs] :
         {std::pair(R"("dataPointId":"")", R"("dataPointId": null)"),
          {R"("Aliases":[])", R"("Aliases": null)"},
          {R"("Contents":{})", R"("Contents": [])"},
          {R"("Ss":true,"Err":0)", "\"Ss\": \"True\",\n \"Err\": null"},
          {"/", "\\/"}}) {
      answer.body = ReplaceAll(answer.body, ours, theirs) + "\n";
    }
    return answer;
  });
  Link();
  EXPECT_EQ(linked, true);
  StartOn("phone");
  EXPECT_FALSE(conflict);
  EXPECT_TRUE(Service().HasAlias("Cloud"));
  EXPECT_EQ(HostedGold(), 3);
}

TEST_F(CloudTest, AContainerWithoutACacheLivesOnTheHostAlone) {
  patch = R"({"data": {"dataContainers": {"1": {"dataContainerDefinitionHistory": [{
      "providerTypeName": "Vorlen.DataPoints.DataPointDataProvider", "serializationFormat": "Json",
      "formatterTypeName": "Vorlen.Data.DictionaryContainerFormatter"}]}}}})";
  StartOn("phone");
  EXPECT_EQ(SaveGold(3), true);
  host.AnswerWith({.status = 500});
  // Without a cache a save counts only if the host accepts it, so the 4 is lost. A start that
  // fails leaves the container uninitialized until InitializeDataContainer is called again, which
  // brings back the 3.
  EXPECT_EQ(SaveGold(4), false);
  StartOn("phone");
  EXPECT_FALSE(Store().IsContainerInitialized("Cloud"));
  host.Heal();
  Store().InitializeDataContainer("Cloud");
  Settle();
  EXPECT_EQ(Gold(), 3);
}

}  // namespace
}  // namespace gb::Vorlen::DataPoints
