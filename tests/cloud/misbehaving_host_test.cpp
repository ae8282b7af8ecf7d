#include <nlohmann/json.hpp>

#include "base/text.h"
#include "cloud/cloud_fixture.h"
#include "data/properties/property_data.h"
#include "framework/serialization/binary_serializer.h"

namespace gb::Vorlen::DataPoints {
namespace {

using Rewrite = std::function<void(nlohmann::json& data)>;

/// The phone has linked 10 gold to the account; the tablet has 5 of its own and no data point.
class MisbehavingHostTest : public CloudTest {
 protected:
  void SetUp() override {
    StartOn("phone");
    SaveGold(10);
    Link();
    ASSERT_EQ(linked, true);
    accountsDataPoint = Provider().DataPointId();
    StartOn("tablet");
    SaveGold(5);
  }

  /// Rewrites the "Data" of every answer of that endpoint.
  void RewriteAnswers(const std::string& only, Rewrite rewrite) {
    host.SetFault([=](const std::string& endpoint, const auto& run) {
      ServerResponse answer = run();
      auto envelope = nlohmann::json::parse(answer.body, nullptr, false);
      if (endpoint == only && envelope.is_object() && envelope.contains("Data")) {
        rewrite(envelope["Data"]);
        answer.body = envelope.dump();
      }
      return answer;
    });
  }

  /// Answers a conflict as a player who trusts the host would.
  void TakeWhatIsOffered() {
    if (conflict) {
      conflict->UseAlternativeData();
      Settle();
    }
  }

  /// The data point ids that the device has asked for since the last call.
  std::vector<std::string> AskedDataPoints() {
    std::vector<std::string> ids;
    for (const standins::ServerRequest& request : host.TakeRequests()) {
      if (const standins::FormFields form = request.Form(); form.contains("DataPoint")) {
        ids.push_back(form.at("DataPoint"));
      }
    }
    return ids;
  }

  /// The tablet's own progress, in its own rows.
  static void ExpectStoreOfTheTablet() {
    EXPECT_TRUE(Store().IsDataFormatCorrect("Cloud"));
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(platform::Prefs().GetString("dict_formatter_meta_1"), "chunk_1_0");
  }

  /// Another player's data point, with 220 gold, never linked; the tablet runs again.
  std::string StrangersDataPoint() {
    StartOn("stranger");
    Provider().SetSaveToServer(true);
    SaveGold(220);
    const std::string dataPointId = Provider().DataPointId();
    StartOn("tablet");
    return dataPointId;
  }

  std::string accountsDataPoint;
};

TEST_F(MisbehavingHostTest, ContentsWithRowsOfAnotherContainerAreNeitherOfferedNorTaken) {
  const char* foreignRows[] = {"saveToServer_1", "chunk_0_0", "p2#chunk_1_0", "chunk_1_x",
                               "chunk_1_0;chunk_1_1"};
  for (const char* row : foreignRows) {
    SCOPED_TRACE(row);
    RewriteAnswers("GetDatapoint", [row](nlohmann::json& data) {
      if (data["Contents"].contains("chunk_1_0")) {
        data["Contents"][row] = "";
      }
    });
    Link();
    EXPECT_FALSE(conflict);
    EXPECT_EQ(linked, false);
    TakeWhatIsOffered();
    host.Heal();
    StartOn("tablet");
    ExpectStoreOfTheTablet();
  }
  // The host's list of the rows is only the device's business: it changes nothing.
  RewriteAnswers("GetDatapoint", [](nlohmann::json& data) {
    data["Contents"]["dict_formatter_meta_1"] = "chunk_1_0;saveToServer_1";
  });
  Link();
  ASSERT_TRUE(conflict);
  conflict->UseAlternativeData();
  Settle();
  host.Heal();
  StartOn("tablet");
  EXPECT_TRUE(Store().IsDataFormatCorrect("Cloud"));
  EXPECT_EQ(Gold(), 10);
}

TEST_F(MisbehavingHostTest, AnAnswerForAnotherDataPointIsAFailedAnswer) {
  Provider().SetSaveToServer(true);
  SaveGold(220);
  const std::string strangersDataPoint = Provider().DataPointId();
  ASSERT_EQ(HostedGold(strangersDataPoint), 220);

  StartOn("phone");
  // A host that shows the session the stranger's data point, and names it in the answer.
  host.SetRequestFault([&](const standins::ServerRequest& request, const auto& answer) {
    if (!Contains(request.path, "GetDatapoint") || !Contains(request.body, accountsDataPoint)) {
      return answer(request);
    }
    standins::ServerRequest stranger = request;
    stranger.body = ReplaceAll(request.body, accountsDataPoint, strangersDataPoint);
    answer(stranger);
    ServerResponse own = answer(request);
    own.body = ReplaceAll(own.body, accountsDataPoint, strangersDataPoint);
    return own;
  });
  StartOn("phone");
  EXPECT_EQ(SaveGold(11), true);
  EXPECT_EQ(SaveGold(12), true);
  host.Heal();
  EXPECT_EQ(HostedGold(strangersDataPoint), 220);
  StartOn("phone");
  EXPECT_FALSE(conflict);
  EXPECT_EQ(HostedGold(), 12);
  EXPECT_EQ(Provider().DataPointId(), accountsDataPoint);
}

TEST_F(MisbehavingHostTest, AnAliasThatLeadsToAnotherAccountsDataPointIsAFailedLink) {
  const std::string strangersDataPoint = StrangersDataPoint();
  // A host that leads the account to the stranger's data point, which carries the stranger's alias.
  nlohmann::json strangersAliases;
  host.SetFault([&](const std::string& endpoint, const auto& run) {
    ServerResponse answer = run();
    auto envelope = nlohmann::json::parse(answer.body, nullptr, false);
    if (!envelope.is_object() || !envelope.contains("Data")) {
      return answer;
    }
    nlohmann::json& data = envelope["Data"];
    if (endpoint == "GetDatapointsInfo") {
      for (auto& record : data["DataPointsInfo"]) {
        record["dataPointId"] = strangersDataPoint;
        const nlohmann::json alias = {{"aliasType", record["aliasType"]},
                                      {"aliasId", "alias_1_stranger"}};
        strangersAliases = nlohmann::json::array({alias});
      }
    } else if (endpoint == "GetDatapoint" && data.value("DataPoint", "") == strangersDataPoint) {
      data["Aliases"] = strangersAliases;
    }
    answer.body = envelope.dump();
    return answer;
  });
  Link();
  EXPECT_FALSE(conflict);
  EXPECT_EQ(linked, false);
  TakeWhatIsOffered();
  StartOn("tablet");
  ExpectStoreOfTheTablet();
  EXPECT_NE(Provider().DataPointId(), strangersDataPoint);
  host.Heal();
  EXPECT_EQ(HostedGold(strangersDataPoint), 220);
}

TEST_F(MisbehavingHostTest, AnAnswerForANewDataPointThatNamesASavedOneIsAFailedAnswer) {
  const std::string strangersDataPoint = StrangersDataPoint();
  // A host that answers the request for a new data point with the stranger's.
  host.SetRequestFault([&](const standins::ServerRequest& request, const auto& answer) {
    if (!request.path.ends_with("/GetDatapoint") || request.Form().contains("DataPoint")) {
      return answer(request);
    }
    standins::ServerRequest stranger = request;
    stranger.body += "&DataPoint=" + strangersDataPoint;
    return answer(stranger);
  });
  Provider().SetSaveToServer(true);
  SaveGold(6);
  EXPECT_FALSE(conflict);
  TakeWhatIsOffered();
  EXPECT_NE(Provider().DataPointId(), strangersDataPoint);
  host.Heal();
  EXPECT_EQ(HostedGold(strangersDataPoint), 220);
  StartOn("tablet");
  EXPECT_EQ(Gold(), 6);
  EXPECT_NE(Provider().DataPointId(), strangersDataPoint);
}

TEST_F(MisbehavingHostTest, AnEmptyDownloadIsNeverASavedGame) {
  // A chunk of the container's own form, as the device's empty "Local" stores it.
  const std::string nothing = BinarySerializer::SerializeToString(Data::PropertyDataMap{});
  const Rewrite empties[] = {
      [](nlohmann::json& data) { data["Contents"] = nlohmann::json::object(); },
      [](nlohmann::json& data) { data["Contents"] = nlohmann::json::array(); },
      [](nlohmann::json& data) { data["Contents"] = {"AQUB"}; },
      [](nlohmann::json& data) { data["Contents"] = "AQUB"; },
      [&](nlohmann::json& data) {
        data["Contents"] = {{"chunk_1_0", nothing}};
      },
  };
  for (const Rewrite& empty : empties) {
    // Another device that links to the account is not asked to take it.
    RewriteAnswers("GetDatapoint", empty);
    Link();
    EXPECT_FALSE(conflict);
    TakeWhatIsOffered();
    StartOn("tablet");
    EXPECT_EQ(Gold(), 5);

    // The device that last agreed with the host puts its progress back there, unasked.
    StartOn("phone");
    EXPECT_FALSE(conflict);
    TakeWhatIsOffered();
    StartOn("phone");
    EXPECT_EQ(Gold(), 10);
    host.Heal();
    EXPECT_EQ(HostedGold(), 10);
    StartOn("tablet");
  }
}

TEST_F(MisbehavingHostTest, OnlyReadableRowsOfAHostThatHasMovedAreOffered) {
  Link();
  ASSERT_TRUE(conflict);
  conflict->UseAlternativeData();
  Settle();
  StartOn("tablet");
  SaveGold(20);
  const Rewrite damages[] = {
      [](nlohmann::json& data) { data["Contents"]["saveToServer_1"] = ""; },
      [](nlohmann::json& data) { data["Contents"] = nlohmann::json::object(); },
  };
  for (const Rewrite& damage : damages) {
    RewriteAnswers("GetDatapoint", damage);
    StartOn("phone");
    EXPECT_FALSE(conflict);
    TakeWhatIsOffered();
    host.Heal();
    StartOn("phone");
    EXPECT_TRUE(Store().IsDataFormatCorrect("Cloud"));
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(HostedGold(), 20);
  }
  ASSERT_TRUE(conflict);
  conflict->UseAlternativeData();
  Settle();
  StartOn("phone");
  EXPECT_EQ(Gold(), 20);
}

TEST_F(MisbehavingHostTest, AnIdWithoutTheFormOfAnIdIsNeitherStoredNorSent) {
  RewriteAnswers("GetDatapointsInfo", [](nlohmann::json& data) {
    for (auto& record : data["DataPointsInfo"]) {
      record["dataPointId"] = "../../prefs";
    }
  });
  Link();
  EXPECT_FALSE(conflict);
  EXPECT_EQ(linked, false);

  RewriteAnswers("GetDatapoint", [](nlohmann::json& data) { data["DataPoint"] = "../../prefs"; });
  Provider().SetSaveToServer(true);
  SaveGold(6);
  EXPECT_EQ(Provider().DataPointId(), "");
  host.Heal();
  StartOn("tablet");
  EXPECT_THAT(Provider().DataPointId(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Gold(), 6);
  EXPECT_THAT(AskedDataPoints(), testing::Not(testing::Contains("../../prefs")));
}

TEST_F(MisbehavingHostTest, TheHostsRefusalOfAStoredDataPointLosesNothing) {
  struct Refusal {
    int error;
    int times;
    bool leavesTheDataPoint;
  };
  const Refusal refusals[] = {
      {802, 1, false}, {802, 1000, true}, {800, 1000, true}, {811, 1000, false}};
  for (const auto& [error, times, leavesTheDataPoint] : refusals) {
    SCOPED_TRACE(testing::Message() << error << " " << times);
    StartOn("phone");
    const std::string dataPoint = Provider().DataPointId();
    host.SetFault(
        [&, left = std::make_shared<int>(times)](const std::string& endpoint, const auto& run) {
          ServerResponse answer = run();
          if (endpoint == "GetDatapoint" && Contains(answer.body, dataPoint) && (*left)-- > 0) {
            return ServerResponse::Json(
                fmt::format(R"({{"Ss": false, "Err": {0}, "Data": {{}}}})", error));
          }
          return answer;
        });
    StartOn("phone");
    const int gold = Gold() + 1;
    EXPECT_EQ(SaveGold(gold), true);
    host.Heal();
    StartOn("phone");
    EXPECT_EQ(Provider().DataPointId() != dataPoint, leavesTheDataPoint);
    EXPECT_FALSE(conflict);
    EXPECT_FALSE(Provider().IsOffline());
    EXPECT_EQ(HostedGold(), gold);
    EXPECT_TRUE(Service().HasAlias("Cloud"));
  }
  // Another device of the account is offered the latest progress.
  StartOn("tablet");
  Link();
  ASSERT_TRUE(conflict);
  conflict->UseAlternativeData();
  Settle();
  StartOn("tablet");
  EXPECT_EQ(Gold(), 14);
}

TEST_F(MisbehavingHostTest, AStoredIdThatCannotBeOneIsLeftForANewDataPoint) {
  StartOn("phone");
  const std::string oldDataPoint = Provider().DataPointId();
  // As a host may once have given.
  ContainerDataPointParametersProvider("1", Provider().ProfileIdentifier())
      .SetAndSaveDataPointId("../../prefs");
  StartOn("phone");
  const std::string newDataPoint = Provider().DataPointId();
  EXPECT_NE(newDataPoint, oldDataPoint);
  EXPECT_THAT(newDataPoint, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_FALSE(Provider().IsOffline());
  EXPECT_EQ(HostedGold(), 10);
  host.TakeRequests();
  StartOn("phone");
  EXPECT_THAT(AskedDataPoints(), ElementsAre(newDataPoint));
  EXPECT_FALSE(conflict);

  // Linking again asks once, and then never again.
  Link();
  ASSERT_TRUE(conflict);
  conflict->UseCurrentData();
  Settle();
  EXPECT_EQ(linked, true);
  StartOn("phone");
  EXPECT_FALSE(conflict);
  EXPECT_TRUE(Service().HasAlias("Cloud"));
}

}  // namespace
}  // namespace gb::Vorlen::DataPoints
