#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/sdk/sdk_lookup.h"
#include "standins/server/local_server.h"
#include "standins/stand_ins.h"
#include "support/device_fixture.h"

namespace gb {

/// A world with every stand-in, consent granted, and the local server behind
/// "http://services.localhost". Routes added to `Server()` take the place of the built-in ones.
class StandInsTest : public DeviceTest {
 protected:
  standins::LocalServer& Server() { return *outside->Server(); }

  /// The provided SDK as the stand-in that it is.
  template <class Sdk, class StandIn>
  static StandIn& StandInFor() {
    return dynamic_cast<StandIn&>(*platform::FindSdk<Sdk>());
  }

  /// Steps until no request is in flight, one frame for each round of answers.
  void FinishRequests() {
    platform::HttpClient& client = platform::HttpClient::Current();
    for (int round = 0; round < 100 && client.RequestsInFlight() > 0; ++round) {
      client.WaitForTransfers(TimeSpan::FromSeconds(10));
      Step();
    }
  }

  /// The arguments of every such call since the last `ForgetCalls`.
  std::vector<platform::SdkValues> Calls(std::string_view service, std::string_view call) {
    std::ranges::move(outside->Calls().Take(), std::back_inserter(calls_));
    std::vector<platform::SdkValues> matches;
    for (const standins::Call& each : calls_) {
      if (each.service == service && each.call == call) {
        matches.push_back(each.args);
      }
    }
    return matches;
  }

  /// One argument of every such call, as text.
  std::vector<std::string> Calls(std::string_view service, std::string_view call,
                                 std::string_view argument) {
    std::vector<std::string> texts;
    for (const platform::SdkValues& args : Calls(service, call)) {
      texts.push_back(platform::FindText(args, argument).value_or(""));
    }
    return texts;
  }

  void ForgetCalls() {
    outside->Calls().Take();
    calls_.clear();
  }

  std::unique_ptr<standins::StandIns> outside =
      *standins::StandIns::Install({.switches = {.consent = standins::Switches::Consent::Granted}});

 private:
  std::vector<standins::Call> calls_;
};

}  // namespace gb
