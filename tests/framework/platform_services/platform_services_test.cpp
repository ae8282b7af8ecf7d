#include <gmock/gmock.h>

#include "engine/render/image.h"
#include "framework/platform_services/app_reviews_service.h"
#include "framework/platform_services/application_metadata_service.h"
#include "framework/platform_services/facebook/facebook_service.h"
#include "framework/platform_services/facebook/facebook_service_interface.h"
#include "framework/platform_services/firebase/firebase_analytics.h"
#include "framework/platform_services/firebase/firebase_crashlytics.h"
#include "framework/platform_services/firebase/firebase_messaging.h"
#include "framework/platform_services/firebase/firebase_remote_config.h"
#include "framework/platform_services/firebase/firebase_services.h"
#include "standins/sdk/messaging_stand_in.h"
#include "standins/sdk/remote_config_stand_in.h"
#include "support/services_fixture.h"

namespace gb::Vorlen {
namespace {

using namespace Firebase;
using Facebook::IFacebookService;
using testing::ElementsAre;
using testing::IsEmpty;

using PlatformServicesTest = ServicesTest;

TEST_F(PlatformServicesTest, AnEventThatIsLoggedOnceStaysLoggedAcrossLaunches) {
  // The second launch finds the preference "event_first_gift_tracked" set to 1 by the first one,
  // so it sends nothing.
  for (int launch = 0; launch < 2; ++launch) {
    StartServices();
    Get<IFirebaseService>().LogEventOnce("first_gift");
  }
  EXPECT_THAT(Calls("analytics", "logEvent", "event"), ElementsAre("first_gift"));
  EXPECT_EQ(platform::Prefs().GetInt("event_first_gift_tracked"), 1);
}

TEST_F(PlatformServicesTest, RemoteValuesComeOnlyWhenFetchedAndOutlastARestart) {
  StandInFor<platform::RemoteConfigSdk, standins::RemoteConfigStandIn>().Serve("speed", "2");
  StartServices();
  // Starting makes the service ready but loads no values, even after everything has settled; that
  // takes the explicit fetch below.
  Settle();
  EXPECT_TRUE(Get<IFirebaseRemoteConfigService>().IsRemoteConfigInitialized());
  EXPECT_FALSE(Get<IFirebaseRemoteConfigService>().IsRemoteConfigLoaded());

  Get<IFirebaseRemoteConfigService>().FetchRemoteConfig();
  Step();
  ASSERT_TRUE(RestartCore());
  // Nothing is fetched after the restart, so this value must come from what the earlier fetch
  // stored.
  EXPECT_EQ(*Get<IFirebaseRemoteConfigService>().RemoteConfig().Find("speed"), "2");
}

TEST_F(PlatformServicesTest, WithoutTheirSdksAFetchFailsAndAReviewDoesNothing) {
  // Takes the remote config SDK away while this object lives, and so must come before the services
  // start.
  const platform::ProvidedSdk<platform::RemoteConfigSdk> noRemoteConfig(nullptr);
  StartServices();
  auto& remote = Get<IFirebaseRemoteConfigService>();
  int failures = 0;
  remote.RemoteConfigLoadingFailed().Subscribe(remote, [&] { ++failures; });
  remote.FetchRemoteConfig();
  Step();
  EXPECT_EQ(failures, 1);

  auto& reviews = Get<AppReviews::IAppReviewsService>();
  reviews.RequestReview();
  reviews.Stop();
  // The service has been stopped, so this request is dropped and the SDK sees one call in total.
  reviews.RequestReview();
  EXPECT_EQ(Calls("appReview", "requestReview").size(), 1u);
}

TEST_F(PlatformServicesTest, APushKeepsTheGamesKeysAndAnUnreadableOneRepeatsNothing) {
  StartServices();
  std::vector<MessageData> messages;
  auto& messaging = Get<IFirebaseMessagingService>();
  messaging.MessageReceived.Subscribe(messaging,
                                      [&](const auto& data) { messages.push_back(data); });

  // Only the "tessaro." key is passed on; "title" is left out of the message data.
  outside->Push(R"({"data": {"tessaro.GOLD": "250", "title": "Hello"}})");
  // The text breaks off in the middle. It still raises a message, but with empty data and not with
  // the 250 of the push before it.
  outside->Push(R"({"data": {"tessaro.GOLD")");
  Step();
  EXPECT_THAT(messages, ElementsAre(MessageData{{"tessaro.GOLD", "250"}}, IsEmpty()));
}

TEST_F(PlatformServicesTest, TheNotificationThatLaunchedTheGameIsDeliveredOnce) {
  StandInFor<platform::MessagingSdk, standins::MessagingStandIn>().SetLaunchExtras(
      {{"google.message_id", "1"}, {"tessaro.GOLD", "5"}, {"campaign", "x"}});
  StartServices();
  auto& messaging = Get<IFirebaseMessagingService>();
  // The launch notification was taken in while the services started, before this subscription, so
  // any event from here on would be a second delivery.
  messaging.MessageReceived.Subscribe(messaging, [](const auto&) { ADD_FAILURE(); });
  // Stopping and starting again reads the launch data once more if it was not marked as used. The
  // last message must stay readable all the same.
  messaging.Stop();
  messaging.Start();
  EXPECT_EQ(messaging.LastMessageData(), (MessageData{{"tessaro.GOLD", "5"}}));
}

TEST_F(PlatformServicesTest, LegalAddressesFollowTheDevicesLanguage) {
  const auto termsIn = [this](const char* language) {
    // The core is ended before the device is reopened, so the services start afresh under the new
    // language.
    Core::Terminate();
    device.Options().locale.language = language;
    device.Reopen();
    StartServices(R"({"core_applicationMetadata": {"termsOfServiceUrl": "default",
        "localizedUrls": [{"isoLanguageCode": "PT", "termsOfServiceUrl": "termos"}]}})");
    return Get<Metadata::IApplicationMetadataService>().GetTermsOfServiceUrl(true);
  };
  // The configured code is "PT" and the device says "pt", so case does not matter. For "pl" there
  // is no entry and the general address is used. The argument `true` adds the layout suffix in
  // both cases.
  EXPECT_EQ(termsIn("pt"), "termos?layout=mobile");
  EXPECT_EQ(termsIn("pl"), "default?layout=mobile");
}

TEST_F(PlatformServicesTest, BeforeTheSocialSdkIsReadyEventsWaitAndRequestsFail) {
  StartServices();
  auto& facebook = Get<IFacebookService>();
  std::string error;
  facebook.LogLevelEvent(3);
  facebook.LogCompletedTutorial("t1", false);
  // A login cannot wait in a queue as events do: the callback gets its error at once, without a
  // Step in between.
  facebook.FacebookLogin({}, [&](const Facebook::LoginResult& result) { error = result.error; });
  EXPECT_THAT(error, testing::HasSubstr("not Initialized"));
  EXPECT_THAT(Calls("social", "logAppEvent"), IsEmpty());

  Settle();
  // The waiting events are sent in the order in which they were logged.
  EXPECT_THAT(Calls("social", "logAppEvent", "event"),
              ElementsAre("fb_mobile_level_achieved", "fb_mobile_tutorial_completion"));
  EXPECT_EQ(Calls("social", "initialize").size(), 1u);
}

TEST_F(PlatformServicesTest, ALoginGivesAUserWithAPictureAndIsRememberedByTheNextRun) {
  SetSwitch("user", "77");
  StartServices();
  Settle();
  Facebook::LoginResult login;
  const auto logIn = [&](const char* button) {
    Get<IFacebookService>().FacebookLogin({"email"}, [&](const auto& result) { login = result; });
    // The dialog needs a frame to appear before its button can be tapped.
    Step();
    Tap(button);
  };
  logIn("loginCancel");
  EXPECT_TRUE(login.cancelled);
  logIn("loginConfirm");
  EXPECT_EQ(login.userId, "77");

  Core::Terminate();
  outside.reset();
  outside = *standins::StandIns::Install({});
  StartServices();
  Settle();
  std::string picture;
  // No login takes place in this run, so the request works only if the user of the previous run
  // was remembered.
  Get<IFacebookService>().GraphApiCall("/me/picture?type=square", Plugins::HttpMethod::Get,
                                       [&](const auto& result) { picture = result.picture; });
  Step();
  EXPECT_EQ(Image::Decode(picture)->Width(), 256);
}

/// The four Firebase services alone, with no consent service and no analytics implementation.
class FirebaseStartTest : public WithCore<StandInsTest> {
 protected:
  FirebaseStartTest() {
    // No analytics implementation is in this list, which is what makes FirebaseService fail to
    // start.
    ReflectionUtility::Register<AndroidFirebaseRemoteConfig, FirebaseService,
                                AndroidFirebaseCrashlyticsService, AndroidFirebaseMessagingService,
                                FirebaseRemoteConfigService>();
  }
};

TEST_F(FirebaseStartTest, AnalyticsThatCannotStartLeaveTheFrameworkAndTheOthersRunning) {
  LogCapture log;
  // The start as a whole succeeds, because the failure of FirebaseService stays with that service.
  ASSERT_TRUE(StartCore());
  EXPECT_FALSE(Core::GetService<IFirebaseService>()->IsInitialized());
  EXPECT_THAT(log.lines, testing::Contains("Exception while generating config:\nNo Firebase "
                                           "implementation found."));
  EXPECT_TRUE(Core::GetService<IFirebaseCrashlyticsService>()->IsInitialized());
  EXPECT_TRUE(Core::GetService<IFirebaseMessagingService>()->IsInitialized());
  EXPECT_TRUE(Core::GetService<IFirebaseRemoteConfigService>()->IsInitialized());
}

struct ParameterLists final : ITrsdkConfigurationImporter {
  // Maps a key to its Android value first and its iOS value second. An absent key reads as an
  // empty string on both sides, which the import takes as "not given".
  std::map<std::string, std::pair<std::string, std::string>> values;

  std::string AndroidValue(const std::string& key) const override {
    return values.contains(key) ? values.at(key).first : "";
  }
  std::string IosValue(const std::string& key) const override {
    return values.contains(key) ? values.at(key).second : "";
  }
};

TEST(ConfigurationImport, TakesWhatEitherListSaysUnlessTheyDisagree) {
  LogCapture log;
  ParameterLists lists;
  Facebook::FacebookConfigNode facebook;
  // Neither list mentions the id in the first import, so this value must survive it.
  facebook.appId = "kept";
  lists.values = {{"Facebook_displayName", {"Grinder Bay", ""}}};
  EXPECT_TRUE(facebook.ImportConfigurationFromTrsdk(lists));
  EXPECT_EQ(std::tuple(facebook.displayName, facebook.appId), std::tuple("Grinder Bay", "kept"));

  // One disagreement rejects the whole import: both lists agree on the id "1", yet it stays
  // "kept", and the name stays as imported before.
  lists.values = {{"Facebook_displayName", {"A", "B"}}, {"Facebook_appId", {"1", "1"}}};
  EXPECT_FALSE(facebook.ImportConfigurationFromTrsdk(lists));
  EXPECT_EQ(std::tuple(facebook.displayName, facebook.appId), std::tuple("Grinder Bay", "kept"));

  FirebaseCloudMessagingConfigNode messaging;
  // A value found in the iOS list alone is enough, and the text "True" becomes a bool.
  lists.values = {{"push_manual", {"", "True"}}};
  EXPECT_TRUE(messaging.ImportConfigurationFromTrsdk(lists));
  EXPECT_TRUE(messaging.pushManual);
  EXPECT_THAT(log.lines, ElementsAre("FacebookConfigNode error importing configuration from "
                                     "plist. Value of 'Facebook_displayName' in AndroidParameters "
                                     "'A' is not equal to value in iOS plist 'B'. Make sure they "
                                     "are the same and import again."));
}

}  // namespace
}  // namespace gb::Vorlen
