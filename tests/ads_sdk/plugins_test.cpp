#include <gmock/gmock.h>

#include "ads_sdk/ads_fixture.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "standins/sdk/social_stand_in.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PluginsTest : public AdsTest {
 protected:
  PluginsTest() {
    StartSdk();
    facebook = Vorlen::Core::Plugins()->Social()->Facebook();
  }

  void LogIn(const char* button) {
    facebook->Login();
    Step();
    Tap(button);
  }

  Vorlen::Plugins::IFacebook* facebook;
  std::vector<std::string> heard;
  const Lifetime always = Lifetime::Forever();
};

TEST_F(PluginsTest, ALoginEndsInOneEventAndThenTheNameCanBeAskedFor) {
  facebook->LoginFail.Subscribe(always, [&] { heard.push_back("fail"); });
  facebook->LoginSuccess.Subscribe(
      always, [&](const auto& result) { heard.push_back(result.accessToken.userId); });
  facebook->FacebookUserNameDownloaded.Subscribe(always,
                                                 [&](const auto& name) { heard.push_back(name); });
  LogIn("loginCancel");
  // Asked without a login, this adds nothing to heard; the one name in it comes from the second
  // request.
  facebook->GetUserName();
  LogIn("loginConfirm");
  facebook->GetUserName();
  Step();
  EXPECT_THAT(heard, ElementsAre("fail", "1001", "Tester 1001"));

  facebook->Logout();
  EXPECT_EQ(facebook->GetUserId(), "");
}

TEST_F(PluginsTest, GraphRequestsGoOneAtATimeAndNoAnswerStallsThem) {
  LogIn("loginConfirm");
  const auto note = [&](const std::string& error, const platform::SdkValues* result) {
    // Successful answers leave their id and failed ones their error, so one list shows both.
    heard.push_back(result ? *platform::FindText(*result, "id") : error);
  };
  StandInFor<platform::SocialSdk, standins::SocialStandIn>().SetNextGraphAnswer("true");
  for (const char* path : {"me", "nowhere", "me/picture", "me"}) {
    facebook->GraphRequest(path, note);
  }
  // The other three requests wait until the first is answered.
  EXPECT_EQ(Calls("social", "callGraph").size(), 1u);
  Settle();
  EXPECT_THAT(heard, ElementsAre("true", HasSubstr("error"), "FB_RESULT_IS_EMPTY", "1001"));
}

TEST_F(PluginsTest, AnInvitationGoesOutInBatchesOfFifty) {
  facebook->InviteSuccess.Subscribe(always, [&] { heard.push_back("success"); });
  facebook->InviteFail.Subscribe(always, [&] { heard.push_back("fail"); });
  facebook->Invite(std::string(60, 's'), "Play ", "link", std::vector<std::string>(120, "1"));
  Settle();

  std::vector<size_t> batches;
  for (const std::string& recipients : Calls("social", "sendAppRequest", "to")) {
    batches.push_back(Split(recipients, ',').size());
  }
  // 120 recipients make 50 + 50 + 20, and the three batches together raise InviteSuccess once.
  EXPECT_THAT(batches, ElementsAre(50, 50, 20));
  // A title of 60 characters is cut to 50.
  EXPECT_EQ(Calls("social", "sendAppRequest", "title")[0].size(), 50u);

  SetSwitch("network", "off");
  facebook->Invite("", "", "");
  Settle();
  EXPECT_THAT(heard, ElementsAre("success", "fail"));
}

}  // namespace
}  // namespace gb
