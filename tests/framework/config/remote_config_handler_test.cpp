/*
 * Follows a configuration patch from the remote service through starts of the core. In the
 * ordinary case the core starts with what is stored, a few steps later the fetched patch is
 * applied and stored, and the next launch begins with it. A start that fails under a stored patch
 * is tried again without it, unless the packaged configuration is judged unfit. With
 * waitForRemoteConfig set, the services are held back until the fetch has ended.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "framework/config/config_tools.h"
#include "framework/config/framework_config_nodes.h"
#include "framework/utility/component_host_service.h"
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
  // The judge is set through a static call and would otherwise stay in force for the tests that
  // follow.
  ~RemoteConfigHandlerTest() override { ConfigTools::SetJudge(nullptr); }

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
  // The node fetched before the patch came is changed in place, so holders need not ask for it
  // again.
  EXPECT_FALSE(live->throwExceptions);

  Serve("{}");
  ASSERT_TRUE(RelaunchCore());
  // The relaunch begins with the stored patch. Not until the empty patch arrives is the old one
  // undone, and the switch returns to true.
  EXPECT_FALSE(Diagnostics()->throwExceptions);
  Step(3);
  EXPECT_TRUE(Diagnostics()->throwExceptions);
}

TEST_F(RemoteConfigHandlerTest, APatchThatFailsAStartIsDroppedWithinThatStart) {
  constexpr std::string_view kBreaking =
      R"({"servicesFacade": {"servicesConfig": {"componentHostServiceType": "Nowhere"}}})";
  Serve(kBreaking);
  ASSERT_TRUE(StartCore(kHandler));
  Step(3);
  const std::string counterPatch =
      device->Paths().persistentData + '/' + ConfigTools::kLastCounterPatchFilename;
  const std::string packaged = *ReadFile(counterPatch);
  for (int launch = 0; launch < 3; ++launch) {
    // Each launch fails under the stored patch, drops it and starts with the packaged
    // configuration. The steps then fetch the same patch again, so the next launch meets the same
    // failure: three launches, three messages in the log.
    EXPECT_TRUE(RelaunchCore());
    EXPECT_NE(Core::ComponentHost(), nullptr);
    Step(3);
    // The counter patch comes out the same each time, so it was made against the packaged
    // configuration and not against one already patched.
    EXPECT_EQ(ReadFile(counterPatch).ValueOr(""), packaged);
  }
  EXPECT_THAT(log.lines, Contains(HasSubstr("Starting again with the packaged one.")).Times(3));

  // Without a patch, a failed start is not tried again.
  ConfigTools::DropStoredPatch();
  // Now the packaged configuration itself is at fault. The count of messages stays at 3, as no
  // second attempt is made.
  EXPECT_FALSE(StartCore(kHandler, kBreaking));
  EXPECT_THAT(log.lines, Contains(HasSubstr("Starting again")).Times(3));
}

// When the packaged configuration would not do on this device (it would not read what is stored,
// say) and the patch would, a start that fails under the patch keeps it: the packaged one is no
// way back.
TEST_F(RemoteConfigHandlerTest, AFailedStartKeepsThePatchThatAloneWouldDo) {
  // Accepts a configuration if it has the tree "needed", which the patch brings and the packaged
  // one lacks.
  ConfigTools::SetJudge([](Config& config) -> Result<> {
    if (config.PropertyTrees().Find("needed") == nullptr) {
      return Error{"it lacks what is needed"};
    }
    return {};
  });
  Serve(R"({"needed": {"x": 1},
      "servicesFacade": {"servicesConfig": {"componentHostServiceType": "Nowhere"}}})");
  ASSERT_TRUE(StartCore(kHandler));
  Step(3);
  const std::string patch = device->Paths().persistentData + '/' + ConfigTools::kLastPatchFilename;
  ASSERT_TRUE(FileExists(patch));
  EXPECT_FALSE(RelaunchCore());
  EXPECT_TRUE(FileExists(patch));
  EXPECT_THAT(log.lines, Contains(HasSubstr("which is kept")));
  EXPECT_THAT(log.lines, Contains(HasSubstr("it lacks what is needed")));
  EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("Starting again"))));
}

TEST_F(RemoteConfigHandlerTest, AWaitingStartHasThePatchBeforeAnyService) {
  Serve(kPatch);
  WriteConfig(kHandler, kWaiting);
  Core::Launch();
  // Launch returns while the fetch is still open, so no service may exist yet.
  EXPECT_TRUE(Core::Services().empty());
  ASSERT_TRUE(RunUntil([] { return !Core::Services().empty(); }));
  EXPECT_FALSE(Diagnostics()->throwExceptions);
  EXPECT_TRUE(RestartCore());
}

TEST_F(RemoteConfigHandlerTest, AWaitingStartNeverHangs) {
  // With no SDK to ask, the start logs the failure and goes on unpatched.
  const platform::ProvidedSdk<platform::RemoteConfigSdk> none(nullptr);
  EXPECT_TRUE(StartCore(kHandler, kWaiting));
  EXPECT_THAT(log.lines, Contains("Downloading Firebase Remote Config failed."));

  // An empty key leaves nothing to ask for; here the start fails instead of waiting.
  EXPECT_FALSE(
      StartCore(kHandler, kWaiting, R"({"core_firebaseRemoteConfig": {"coreDiffKey": ""}})"));
  EXPECT_THAT(log.lines, Contains(HasSubstr("Core remote config key is empty")));
}

}  // namespace
}  // namespace gb::Vorlen
