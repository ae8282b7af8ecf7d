#include <gmock/gmock.h>

#include <thread>

#include "framework/privacy/advertisements_service.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_service_interface.h"
#include "platform/sdk/consent_sdk.h"
#include "support/services_fixture.h"

namespace gb::Vorlen::Privacy {
namespace {

using AdvertisingId::IAdvertisingIdService;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using enum ConsentStatus;

constexpr const char* kAnalytics = "42vRvlulK96R-F";
constexpr const char* kAds = "9dchbL797";

/// A platform that answers when the test says so.
struct ManualConsentSdk final : platform::ConsentSdk {
  void ShowFirstLayerIfNeeded(Listener given, bool, int, bool) override { listener = given; }
  void ShowSecondLayer(Listener given, bool) override { listener = given; }

  // Holds the listener of the latest request. It is set once a question has been asked, so a test
  // must start the services before calling it.
  Listener listener;
  // Makes this object the consent SDK for as long as it lives. Being declared last, it is
  // destroyed first, so the SDK is withdrawn before the listener goes.
  platform::ProvidedSdk<ConsentSdk> provision{this};
};

class ConsentTest : public ServicesTest {
 protected:
  static IConsentService& Service() { return Get<IConsentService>(); }

  // The service itself is the scope of both subscriptions, so a test that starts new services has
  // to call this again.
  void Listen() {
    Service().ConsentChanged.Subscribe(
        Service(), [this](ConsentType type) { heard.push_back(EnumName(type)); });
    Service().AskForConsentFailed.Subscribe(
        Service(), [this](const std::string& error) { heard.push_back(error); });
  }

  std::vector<std::string> heard;
};

TEST_F(ConsentTest, ThePlayerIsAskedOnceAndTheAnswerIsReplayedAtLaterStarts) {
  SetSwitch("consent", "ask");
  StartServices();
  Listen();
  Settle();
  // The dialog is open but unanswered, and that counts neither as a refusal nor as having asked.
  EXPECT_EQ(Service().GetConsentStatus(kAds), Unknown);
  EXPECT_FALSE(Service().DidAskForConsent(ConsentType::All));

  // Switches on one entry and saves, so ads end up granted and analytics denied, as the check
  // after the restart confirms.
  Tap(std::string("consent_") + kAds);
  Tap("consentSave");
  Settle();
  EXPECT_THAT(heard, ElementsAre("Legal", "AdvertisingIdentifier"));
  EXPECT_TRUE(Service().DidAskForConsent(ConsentType::All));
  EXPECT_EQ(Service().GetConsents(ConsentType::Legal).size(), 5u);

  ASSERT_TRUE(RestartCore());
  Step(2);
  // The stored answer is used after the restart, so no dialog comes up.
  EXPECT_FALSE(CanTap("consentSave"));
  EXPECT_EQ(Service().GetConsentStatus(kAds), Granted);
  EXPECT_EQ(Service().GetConsentStatus(kAnalytics), Denied);
}

TEST_F(ConsentTest, ARestartWhileThePlayerIsAskedLeavesOneDialogThatStillCounts) {
  SetSwitch("consent", "ask");
  StartServices();
  Settle();
  ASSERT_TRUE(RestartCore());
  Settle();
  // This dialog was opened before or during the restart, yet its answer has to reach the new
  // service. Afterwards no second dialog may be waiting behind it.
  Tap("consentAccept");
  Settle();
  EXPECT_FALSE(CanTap("consentAccept"));
  EXPECT_EQ(Service().GetConsentStatus(kAds), Granted);
}

TEST_F(ConsentTest, AWithdrawalReachesAnalyticsCrashReportsAndTheSocialNetwork) {
  StartServices();
  Settle();
  // Starting already passed consent on to the SDKs; forgetting those calls leaves just the ones
  // caused by the withdrawal.
  ForgetCalls();
  SetSwitch("consent", "ask");
  const auto closed = Service().OpenConsentManagementAsync();
  Settle();
  Tap("consentDeny");

  EXPECT_TRUE(closed.IsDone());
  EXPECT_THAT(Calls("analytics", "setConsent", "granted"), ElementsAre("False"));
  EXPECT_THAT(Calls("crashReporting", "setCollectionEnabled", "enabled"), ElementsAre("False"));
  EXPECT_THAT(Calls("social", "setAutoLogAppEventsEnabled", "enabled"), ElementsAre("False"));
}

TEST_F(ConsentTest, AFailedOrUnreadableAnswerEndsTheQuestionAndRecordsNothing) {
  for (const Result<std::string>& answer :
       {Result<std::string>(Error{"No service."}), Result<std::string>(R"({"consents":[{"temp)")}) {
    // Made anew for each round, so the listener belongs to the services started in that round.
    ManualConsentSdk sdk;
    StartServices();
    heard.clear();
    Listen();
    sdk.listener(answer);
    Settle();
    // Exactly one event is raised and it is the error text. A consent event as well would mean
    // that a half-read answer had been applied.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0], "Legal");
    EXPECT_FALSE(Service().DidAskForConsent(ConsentType::AdvertisingIdentifier));
    EXPECT_THAT(Service().GetConsents(ConsentType::Legal), IsEmpty());
  }
}

TEST_F(ConsentTest, AnAnswerFromAnotherThreadIsAppliedOnTheMainOne) {
  ManualConsentSdk sdk;
  StartServices();
  std::thread([&] {
    sdk.listener(std::string(R"({"consents":[{"templateId":"a","status":true}]})"));
  }).join();
  EXPECT_FALSE(Service().DidAskForConsent(ConsentType::All));
  Settle();
  EXPECT_EQ(Service().GetConsentStatus("a"), Granted);
}

TEST_F(ConsentTest, TheBridgeLogsEachStepUnderItsOwnName) {
  SetVerboseLog(true);
  LogCapture log(LogLevel::Info);
  ManualConsentSdk sdk;
  StartServices();
  sdk.listener(std::string(R"({"consents":[]})"));
  Settle();
  Service().OpenConsentManagementAsync();
  sdk.listener(Result<std::string>(Error{"Closed."}));
  Settle();
  // The switch is global and this fixture does not reset it, so the test does.
  SetVerboseLog(false);
  EXPECT_THAT(log.lines,
              IsSupersetOf({
                  "AndroidUsercentricsNativeProxyWrapper::ShowFirstLayerIfNeeded",
                  "AndroidUsercentricsNativeProxy::ShowFirstLayerIfNeeded",
                  "AndroidUsercentricsNativeProxy::OnResponseReceived",
                  "AndroidUsercentricsNativeProxyWrapper::ShowSecondLayer",
                  "AndroidUsercentricsNativeProxy::ShowSecondLayer",
                  "AndroidUsercentricsNativeProxy::OnResponseFailed Error message: Closed.",
              }));
}

TEST_F(ConsentTest, AWrongConfigurationFailsTheQuestionWithItsReason) {
  const auto startWith = [this](const char* view, int type) {
    ASSERT_TRUE(StartCore(fmt::format(
        R"({{"consent": {{"consentTypeViewConfigurations":
              [{{"consentType": {}, "consentViewTypeName": "{}"}}]}}}})",
        type, view)));
  };
  const auto ask = [] {
    // The result is read without a Step, so these errors must be ready as soon as the question is
    // asked.
    return Service().AskForConsentAsync(ConsentType::All).await_resume().error;
  };
  constexpr const char* kLegalView = "Vorlen.Privacy.Usercentrics.UsercentricsConsentView";

  // The view is set up for type 1 alone, so a question for all types finds none.
  startWith(kLegalView, 1);
  EXPECT_EQ(ask(), "Unable to ask for consent. Unsupported consent type.");
  // The type matches now, but the name belongs to a service and not to a view, which counts as
  // having no view.
  startWith("Vorlen.Privacy.ConsentService", 3);
  EXPECT_EQ(ask(), "Unable to ask for consent. Unsupported consent type.");
  // Here a view is found for the type but does not support it, so the message blames the
  // configuration.
  startWith(kLegalView, 3);
  EXPECT_EQ(ask(), "Configuration error. Invalid consent type for view.");
  EXPECT_EQ(Service().OpenConsentManagementAsync().await_resume().error,
            "Unable to open consent management: legal consent view is not configured.");
}

TEST_F(ConsentTest, QuestionsForTheIdentifierShareOneFetchAndOnlyAChangeIsAnnounced) {
  StartServices();
  Settle();
  ForgetCalls();
  auto& service = Get<IAdvertisingIdService>();
  std::vector<ConsentStatus> changes;
  service.ConsentStatusChanged.Subscribe(service, [&](ConsentStatus s) { changes.push_back(s); });

  const auto first = service.GetAdvertisingIdInfoAsync();
  // The first fetch is still under way, so this request joins it and both get the same id.
  const auto second = service.GetAdvertisingIdInfoAsync();
  Step();
  EXPECT_EQ(Calls("advertisingId", "fetchAdvertisingIdInfo").size(), 1u);
  const std::string id = first.await_resume().id;
  EXPECT_EQ(second.await_resume().id, id);

  const auto plain =
      Get<Advertisements::IAdvertisementsService>().GetAdvertisingIdentifierStatusAsync();
  Step();
  EXPECT_EQ(plain.await_resume()->advertisingIdentifier, id);

  SetSwitch("consent", "denied");
  service.GetAdvertisingIdInfoAsync();
  Step();
  // The earlier fetches left the status as it was and were not announced; the switch to denied is
  // the one change.
  EXPECT_THAT(changes, ElementsAre(Denied));
}

TEST_F(ConsentTest, AnIdentifierThatArrivesAfterARestartIsCachedByTheNewService) {
  // Never answers the consent question, so the status checked below cannot come from a consent
  // answer.
  const ManualConsentSdk silent;
  StartServices(R"({"facebook": {"initializeAutomatically": false}})");
  // The request is made by the old service and its answer arrives after the restart, when the new
  // service has to store it.
  Get<IAdvertisingIdService>().GetAdvertisingIdInfoAsync();
  ASSERT_TRUE(RestartCore());
  Step();
  EXPECT_EQ(Get<IAdvertisingIdService>().GetCachedConsentStatus(), Granted);
}

}  // namespace
}  // namespace gb::Vorlen::Privacy
