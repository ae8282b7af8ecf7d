#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/result.h"
#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// Push messages. Everything arrives on the main thread.
class MessagingSdk {
 public:
  virtual ~MessagingSdk() = default;

  /// A JSON object whose member "data" is an object of texts.
  Event<const std::string&> MessageReceived;

  virtual void FetchToken(std::function<void(const Result<std::string>& token)> ended) = 0;
  /// What the program was launched with, if a notification launched it.
  virtual std::optional<SdkTexts> GetLaunchExtras() = 0;
  virtual void ClearNotifications() = 0;
  virtual void ManualRegisterNotification() = 0;
};

}  // namespace gb::platform
