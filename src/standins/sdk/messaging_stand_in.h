/*
 * Imitates a push messaging SDK: texts handed to Push are raised as MessageReceived through Later,
 * and launch extras are kept for the program to ask for.
 */
#pragma once

#include "platform/sdk/messaging_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

class MessagingStandIn final : public StandIn, public platform::MessagingSdk {
 public:
  explicit MessagingStandIn(Outside& outside) : StandIn(outside, "messaging") {}

  void Push(std::string json) {
    Later([this, json = std::move(json)] { MessageReceived.Raise(json); });
  }
  /// As if a notification with these extras had launched the program.
  void SetLaunchExtras(platform::SdkTexts extras) { launchExtras_ = std::move(extras); }

  void FetchToken(std::function<void(const Result<std::string>&)> ended) override {
    Record("fetchToken");
    Later([this, ended] {
      // The network switch is read when the answer is delivered, so turning it off after the call
      // still makes the fetch fail.
      ended(GetSwitches().network ? Result("test-" + LastingId())
                                  : Result<std::string>(Error{"SERVICE_NOT_AVAILABLE"}));
    });
  }
  // Reading does not use the extras up: repeated calls get the same ones.
  std::optional<platform::SdkTexts> GetLaunchExtras() override { return launchExtras_; }
  void ClearNotifications() override { Record("clearNotifications"); }
  void ManualRegisterNotification() override { Record("manualRegisterNotification"); }

 private:
  std::optional<platform::SdkTexts> launchExtras_;
};

}  // namespace gb::standins
