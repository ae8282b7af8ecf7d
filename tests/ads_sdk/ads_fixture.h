#pragma once

#include <string>
#include <utility>

#include "ads_sdk/daroz.h"
#include "ads_sdk/register_types.h"
#include "base/text.h"
#include "standins/sdk/mediation_stand_in.h"
#include "standins/sdk/remote_config_stand_in.h"
#include "support/services_fixture.h"

namespace gb {

/// The SDK over the stand-ins, with its events written down.
class AdsTest : public ServicesTest {
 protected:
  AdsTest() {
    ads::RegisterTypes();
    // Subscribed here, ahead of `StartSdk`, so that events raised during the start are caught too.
    Note(DAROZ::InitializationStartEvent, "start");
    Note(DAROZ::VideoDisplayEvent, "video");
    Note(DAROZ::VideoSuccessEvent, "success");
    Note(DAROZ::VideoCancelEvent, "cancel");
    Note(DAROZ::VideoFailEvent, "fail");
    Note(DAROZ::InterstitialDisplayEvent, "interstitial");
    Note(DAROZ::InterstitialCloseEvent, "close");
    Note(DAROZ::InterstitialFailEvent, "interstitialFail");
  }

  static standins::MediationStandIn& Mediation() {
    return StandInFor<platform::MediationSdk, standins::MediationStandIn>();
  }

  static void ServeRemote(const platform::SdkTexts& values) {
    for (const auto& [key, value] : values) {
      StandInFor<platform::RemoteConfigSdk, standins::RemoteConfigStandIn>().Serve(key, value);
    }
  }

  /// Changes values of the shipped property list, before the SDK starts.
  void SetLocal(const platform::SdkTexts& values) {
    std::string entries;
    for (const auto& [key, value] : values) {
      // Every value is written as a string and put in unescaped, so it must not contain "<" or
      // "&".
      entries += fmt::format("<key>{}</key><string>{}</string>", key, value);
    }
    const std::string list = *device->LoadResource("Android/AndroidConfiguration");
    device.WriteResource("Android/AndroidConfiguration.plist",
                         ReplaceAll(list, "</dict>", entries + "</dict>"));
  }

  template <class... Documents>
  void StartSdk(const Documents&... documents) {
    // The services come up before the SDK is started on them.
    StartServices(R"({"servicesFacade": {"servicesConfig":
                       {"pluginsServiceType": "Vorlen.DAROZPlugins.DAROZPluginsService"}}})",
                  documents...);
    DAROZ::StartDAROZ();
    Settle();
  }

  /// The events since the last time, parted by blanks.
  std::string Heard() { return Join(std::exchange(heard_, {}), " "); }

  LogCapture log;

 private:
  void Note(Event<>& event, const char* word) {
    // Only the pointer is captured, so the word must outlive the subscription, as a literal does.
    event.Subscribe(listener_, [this, word] { heard_.push_back(word); });
  }

  std::vector<std::string> heard_;
  // Declared after the record, so it is destroyed first and no handler is left that could write to
  // a destroyed list.
  LifetimeScope listener_;
};

}  // namespace gb
