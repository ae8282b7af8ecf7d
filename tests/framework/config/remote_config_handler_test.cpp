#include <gmock/gmock.h>

#include "framework/config/framework_config_nodes.h"
#include "platform/sdk/remote_config_sdk.h"
#include "standins/sdk/remote_config_stand_in.h"
#include "support/core_fixture.h"
#include "support/stand_ins_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kHandler = R"({"servicesFacade":
    {"remoteConfigHandlerTypeName": "Vorlen.Firebase.FirebaseRemoteConfigHandler"}})";
constexpr std::string_view kWaiting = R"({"servicesFacade": {"waitForRemoteConfig": true}})";
constexpr std::string_view kPatch = R"({"diagnostics": {"throwExceptions": false}})";

class RemoteConfigHandlerTest : public WithCore<StandInsTest> {
 protected:
  RemoteConfigHandlerTest() { RegisterTypes(); }

  static void Serve(std::string_view patch) {
    StandInFor<platform::RemoteConfigSdk, standins::RemoteConfigStandIn>().Serve(
        "CORE_CONFIG_DIFF", std::string(patch));
  }

  static std::shared_ptr<DiagnosticsConfig> Diagnostics() {
    return Core::Config().GetConfigNode<DiagnosticsConfig>(DiagnosticsConfig::kConfigKey);
  }

  LogCapture log;
};

TEST_F(RemoteConfigHandlerTest, APatchFollowsTheStartAndTheNextReplacesIt) {
  Serve(kPatch);
  ASSERT_TRUE(StartCore(kHandler));
  const auto live = Diagnostics();
  EXPECT_TRUE(live->throwExceptions);
  Step(3);
  EXPECT_FALSE(live->throwExceptions);

  Serve("{}");
  ASSERT_TRUE(RelaunchCore());
  EXPECT_FALSE(Diagnostics()->throwExceptions);
  Step(3);
  EXPECT_TRUE(Diagnostics()->throwExceptions);
}

TEST_F(RemoteConfigHandlerTest, APatchThatFailsAStartDoesNotFailTheNext) {
  Serve(R"({"servicesFacade": {"servicesConfig": {"componentHostServiceType": "Nowhere"}}})");
  ASSERT_TRUE(StartCore(kHandler));
  Step(3);
  EXPECT_FALSE(RelaunchCore());
  EXPECT_TRUE(RelaunchCore());
}

TEST_F(RemoteConfigHandlerTest, AWaitingStartHasThePatchBeforeAnyService) {
  Serve(kPatch);
  WriteConfig(kHandler, kWaiting);
  Core::Launch();
  EXPECT_TRUE(Core::Services().empty());
  ASSERT_TRUE(RunUntil([] { return !Core::Services().empty(); }));
  EXPECT_FALSE(Diagnostics()->throwExceptions);
  EXPECT_TRUE(RestartCore());
}

TEST_F(RemoteConfigHandlerTest, AWaitingStartNeverHangs) {
  const platform::ProvidedSdk<platform::RemoteConfigSdk> none(nullptr);
  EXPECT_TRUE(StartCore(kHandler, kWaiting));
  EXPECT_THAT(log.lines, Contains("Downloading Firebase Remote Config failed."));

  EXPECT_FALSE(
      StartCore(kHandler, kWaiting, R"({"core_firebaseRemoteConfig": {"coreDiffKey": ""}})"));
  EXPECT_THAT(log.lines, Contains(HasSubstr("Core remote config key is empty")));
}

}  // namespace
}  // namespace gb::Vorlen
