#include "base/text.h"
#include "cloud/cloud_fixture.h"

namespace gb::Vorlen::DataPoints {
namespace {

using GameHost::GameHostClient;

class ClientTest : public CloudTest {
 protected:
  static DataPointClient& Client() { return Service().Client(); }

  DataPointCallback Collect() {
    return [this](const DataPointResponse& answer) { answers.push_back(answer); };
  }
  DataPointResponse LastAnswer() {
    Settle();
    return answers.at(answers.size() - 1);
  }
  std::string NewDataPoint() {
    Client().GetDataPoint(false, Collect());
    return LastAnswer().data.dataPointId;
  }
  DataPointResponse Upload(const std::string& id, const char* json,
                           std::optional<DateTime> timeStamp = {}) {
    Client().UpdateDataPoint(id, "", *Json::GetPropertyTreeFromJson(json), Collect(), timeStamp);
    return LastAnswer();
  }
  void Record(GameHostClient::EndpointEvent& event, std::string name) {
    event.Subscribe(listener, [this, name](const std::string&) { events.push_back(name); });
  }

  std::vector<DataPointResponse> answers;
  std::vector<std::string> events;
};

class TransportTest : public ClientTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    patch = fmt::format(R"({{"gameHostClient": {{"webRequestType": "Vorlen.GameHost.{}",
        "customParameters": [{{"key": "extra", "value": "a&b"}}]}}}})",
                        GetParam());
    StartOn("phone");
    Record(HostClient().WillAutoretryRequest, "retry");
    Record(HostClient().WebRequestError, "error");
    Record(HostClient().SessionExpired, "expired");
  }
};

INSTANTIATE_TEST_SUITE_P(Both, TransportTest,
                         testing::Values("GameHostEngineWebRequest", "GameHostCoreWebRequest"));

TEST_P(TransportTest, RequestsWaitForOneSessionAndGoOutSignedAndInOrder) {
  Client().GetDataPoint(false, Collect());
  Client().GetDataPoint(false, Collect());
  const std::string id = LastAnswer().data.dataPointId;
  EXPECT_THAT(host.TakeEndpoints(), ElementsAre("StartSession", "GetDatapoint", "GetDatapoint"));

  ASSERT_TRUE(Upload(id, R"({"text": "a+b=&\"ż\""})").isSuccessful);
  const standins::ServerRequest upload = host.TakeRequests().at(0);
  std::vector<std::string> names;
  for (const std::string& field : Split(upload.body, '&')) {
    names.push_back(Split(field, '=').front());
  }
  EXPECT_THAT(names, ElementsAre("DataPoint", "UpdateMode", "RetMode", "TimeStamp", "Contents",
                                 "AppID", "sessid", "extra", "r", "auth"));
  EXPECT_EQ(platform::FindHeader(upload.headers, "Content-Encoding"), "gzip");

  Client().GetDataPoint(id, true, Collect());
  EXPECT_EQ(LastAnswer().data.contents->GetValue("text"), "a+b=&\"ż\"");
  EXPECT_NE(host.TakeRequests().at(1).Form().at("sessid"), upload.Form().at("sessid"));
}

TEST_P(TransportTest, EveryBadAnswerBecomesOneErrorCode) {
  struct Case {
    ServerResponse response;
    int error;
    std::vector<std::string> events;
  };
  // Another host, which a redirect would hand the session and the signed form.
  standins::LocalServer elsewhere;
  int elsewhereReached = 0;
  elsewhere.Post("/*", [&](const auto&) { return ++elsewhereReached, ServerResponse::Json("{}"); });
  elsewhere.Start().OrThrow();
  const auto redirect = [&](int status) {
    return ServerResponse{status,
                          "application/json",
                          R"({"Ss": true, "Data": {}})",
                          {{"Location", "http://" + elsewhere.Address() + "/api/GetDatapoint"}}};
  };
  const std::vector<std::string> failedExchange = {"retry", "retry", "error"};
  const std::string deep = std::string(20, '[') + std::string(20, ']');
  std::string aliases = R"({"Ss": true, "Data": {"Aliases": [)";
  for (int alias = 0; alias < 30'000; ++alias) {
    aliases += R"("a",)";
  }
  aliases += R"("a"]}})";
  const Case cases[] = {
      {ServerResponse::Json(R"({"Ss": true})", 500), 50, failedExchange},
      {redirect(302), 50, failedExchange},
      {redirect(307), 50, failedExchange},
      {redirect(308), 50, failedExchange},
      {ServerResponse::Json(R"({"Ss": true, "Data": ")" + std::string(3 << 20, ' ') + R"("})"), 50,
       failedExchange},
      {ServerResponse::Json(R"({"Ss": false, "Ss": true})"), 70, {}},
      {ServerResponse::Json(R"({"Ss": true, "Data": {"DataPoint": "a", "DataPoint": "b"}})"),
       70,
       {}},
      {ServerResponse::Json(R"({"Ss": true, "Data": )" + deep + "}"), 70, {}},
      {ServerResponse::Json(aliases), 70, {}},
      {{200, "text/html", R"({"Ss": true})"}, 70, {}},
      {ServerResponse::Json("<html>"), 70, {}},
      {ServerResponse::Json(R"({"Err": "x"})"), 0, {}},
      {ServerResponse::Json(R"({"Ss": false, "Err": 105})"), 105, {"expired"}},
  };
  NewDataPoint();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.response.body);
    answers.clear();
    events.clear();
    host.AnswerWith(each.response);
    NewDataPoint();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isSuccessful);
    EXPECT_EQ(answers[0].error, each.error);
    EXPECT_EQ(events, each.events);
  }
  EXPECT_EQ(elsewhereReached, 0);
}

TEST_F(ClientTest, AStartThatFailsForGoodFailsAllWhoWaitAndTheNextRequestTriesAgain) {
  StartOn("phone");
  host.AnswerWith({.status = 503});
  HostClient().StartSession();
  Client().GetDataPoint(false, Collect());
  Client().GetDataPoint(true, Collect());
  Settle();
  EXPECT_EQ(host.TakeEndpoints(), std::vector<std::string>(3, "StartSession"));
  EXPECT_THAT(answers, testing::AllOf(testing::SizeIs(2),
                                      Each(testing::Field(&DataPointResponse::error, 10500))));
  host.Heal();
  EXPECT_NE(NewDataPoint(), "");
}

TEST_F(ClientTest, MisconfigurationIsAnsweredNotWaitedOut) {
  const std::pair<const char*, int> cases[] = {
      {R"({"gameHostClient": {"webRequestType": "Nothing"}})", 10500},
      {R"({"gameHostClient": {"authenticationSecretKey": "wrong"}})", 10500},
      {R"({"gameHostClient": {"authenticationSecretKey": "wrong", "startSessionOnInitialize": true}})",
       1},
      {R"({"dataPointService": {"dataPointClientConfiguration": {"uniqueAppId": ""}}})", 811},
  };
  for (const auto& [configuration, error] : cases) {
    patch = configuration;
    StartOn("phone");
    answers.clear();
    Client().GetDataPoint(false, Collect());
    EXPECT_EQ(LastAnswer().error, error) << configuration;
  }
}

TEST_F(ClientTest, ValidationTellsAnEndedSessionFromAHostThatIsDown) {
  StartOn("phone");
  Record(HostClient().SessionExpired, "expired");
  const auto validate = [this] {
    HostClient().ValidateSession([this](bool isValid, int error) {
      events.push_back(fmt::format("{} {}", isValid, error));
    });
  };
  validate();
  validate();
  Settle();
  host.AnswerWith({.status = 500});
  validate();
  Settle();
  host.Heal();
  host.Restart();
  world.SetPaused(true);
  world.SetPaused(false);
  Settle();
  EXPECT_THAT(events, ElementsAre("false 1", "true 0", "false 50", "expired"));
}

TEST_F(ClientTest, TheHostDropsLateUploadsAndBlocksThoseThatMissedAnothersSave) {
  StartOn("phone");
  const std::string id = NewDataPoint();
  const std::int64_t mark = Upload(id, R"({"a": "new"})", DateTime{20}).data.lastUpdateTimestamp;
  EXPECT_GT(mark, 0);
  EXPECT_EQ(Upload(id, R"({"a": "old"})", DateTime{10}).info, 700);

  StartOn("tablet");
  EXPECT_EQ(Upload(id, R"({"a": "blind"})").error, 812);
  Client().GetDataPoint(id, false, Collect());
  EXPECT_EQ(LastAnswer().data.lastUpdateTimestamp, mark);
  EXPECT_EQ(LastAnswer().data.contents->GetValue("a"), "new");
  EXPECT_GT(Upload(id, "{}").data.lastUpdateTimestamp, mark);
  EXPECT_EQ(Upload("unknown", "{}").error, 802);
}

TEST_F(ClientTest, SingleAliasesAreLinkedMovedAndUnlinked) {
  StartOn("phone");
  const std::string first = NewDataPoint();
  const std::string second = NewDataPoint();
  const AliasParameters alias{"kind", "account"};
  const auto errorAndOwner = [&] {
    const int error = LastAnswer().error;
    Client().GetDataPointWithAlias(alias, Collect());
    return std::pair(error, LastAnswer().data.dataPointId);
  };
  for (int repeat = 0; repeat < 2; ++repeat) {
    Client().AssignAlias(first, alias, Collect());
    EXPECT_EQ(errorAndOwner(), std::pair(0, first));
  }
  Client().AssignAlias(second, alias, Collect());
  EXPECT_EQ(errorAndOwner(), std::pair(803, first));
  Client().ReplaceAlias(second, alias, Collect());
  EXPECT_EQ(errorAndOwner(), std::pair(0, second));
  for (int repeat = 0; repeat < 2; ++repeat) {
    Client().RemoveAlias(second, "kind", Collect());
    EXPECT_EQ(errorAndOwner(), std::pair(0, std::string()));
  }
}

TEST_F(ClientTest, ARejectedTokenIsRenewedOnceAndNoCredentialIsLogged) {
  std::string logged;
  SetVerboseLog(true);
  SetLogSink([&logged](LogLevel, std::string_view line) { logged += line; });
  host.Restart(true);
  patch = ShippedNode("Vorlen.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, Core");
  StartOn("phone");
  Link();
  SaveGold(1);
  Provider().SetAccessToken("stale");
  std::vector<standins::ServerRequest> requests = host.TakeRequests();
  SaveGold(2);
  EXPECT_THAT(
      host.TakeEndpoints(),
      ElementsAre("UpdateDatapoint", "AuthorizeDatapointAccessWithGooglePlay", "UpdateDatapoint"));
  EXPECT_EQ(HostedGold(), 2);
  StartOn("phone");
  SetLogSink(nullptr);
  SetVerboseLog(false);

  EXPECT_TRUE(Contains(logged, "Adding request parameter 'DeviceId : ***'"));
  for (const standins::ServerRequest& request : requests) {
    for (const auto& [name, value] : request.Form()) {
      const bool secret =
          name == "sessid" || name == "auth" || name == "DeviceId" || name == "AccessToken";
      EXPECT_FALSE(secret && Contains(logged, value)) << name;
    }
  }
}

TEST(Masking, HidesASessionIdWhereverItIs) {
  for (const char* answer : {
           R"({"Ss":true,"Data":{"sessid":"e38f16bc"}})",
           R"({"Data":{"Items":[{"SessId":"e38f16bc"}]}})",
           R"({"Data":[["e38f16bc"],{"sessid":"e38f16bc"}]})",
           R"({"Data":{"sessid":{"v":"e38f16bc"}}})",
           R"({"Data":"{\"sessid\":\"e38f16bc\"}"})",
           "  {\"Data\": {\"sessid\": \"e38f16bc\"}}\n",
           "<html>e38f16bc",
       }) {
    const std::string logged = GameHost::MaskCredentials(answer);
    EXPECT_FALSE(Contains(logged, "e38f16bc")) << answer << " gives " << logged;
  }
}

TEST_F(ClientTest, AnAccessCodeNeedsADataPoint) {
  StartOn("phone");
  const auto askForCode = [this] {
    Service().GetAccessCode("Cloud", [this](bool, const auto& text) { events.push_back(text); });
    Settle();
  };
  askForCode();
  Link();
  askForCode();
  EXPECT_THAT(events, ElementsAre("900", testing::SizeIs(32)));
}

TEST_F(ClientTest, NodesOfVersionZeroAreBroughtUpToDate) {
  DataPointConfigNode node;
  node.defaultSaveToServerCachedDataProvider = true;
  node.serializedGenericData = R"({"aliasingServices": [{"key": {"core_InstanceValue": "Key"},
      "dataPointAliasingServiceType": {"core_InstanceValue": "TestAccount, Core"}}]})";
  EXPECT_TRUE(node.UpgradeVersion());
  EXPECT_FALSE(node.UpgradeVersion());
  EXPECT_TRUE(node.cachedDataPointDataProviderConfiguration.defaultSaveToServer);
  EXPECT_EQ(node.aliasingServices.at(0).dataPointAliasingServiceType, "TestAccount");
  node.Validate();
  EXPECT_EQ(node.dataPointClientConfiguration.uniqueAppId.size(), 36u);

  GameHost::GameHostClientConfigNode client;
  client.requestTimeoutSeconds = 7;
  EXPECT_TRUE(client.UpgradeVersion());
  EXPECT_EQ(client.defaultEndpointConfiguration.timeoutSeconds, 7);
}

}  // namespace
}  // namespace gb::Vorlen::DataPoints
