/*
 * Sends the game's local notifications to the platform SDK, registering their channel at startup
 * and clearing old ones.
 */
#include "game/sdk/game_notifications.h"

#include "base/clock.h"
#include "base/diagnostics.h"
#include "platform/sdk/local_notifications_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::GameNotifications {
namespace {

using platform::LocalNotificationsSdk;

// Registration and scheduling must use the same id, as Schedule puts its notifications in this
// group.
constexpr const char* notificationChannelID = "game_channel0";

}  // namespace

void Initialize() {
  platform::TellSdk(&LocalNotificationsSdk::RegisterChannel,
                    platform::NotificationChannel{notificationChannelID, "Default Game Channel",
                                                  "Generic notifications"});
  Clear();
}

void Clear() {
  platform::TellSdk(&LocalNotificationsSdk::CancelAll);
  platform::TellSdk(&LocalNotificationsSdk::DismissAll);
}

void Schedule(Notification notification) {
  // Looked up directly, so that a platform without the SDK can be logged.
  auto* sdk = platform::FindSdk<LocalNotificationsSdk>();
  if (!sdk) {
    LogError("Notifications not support current Platform");
    return;
  }
  // The delay is added in UTC and converted afterwards, so eight hours stay eight real hours
  // across a clock change.
  sdk->Schedule({
      .title = std::move(notification.title),
      .body = std::move(notification.body),
      .deliveryTime = (Clock::UtcNow() + notification.delay).ToLocal(),
      .group = notificationChannelID,
      .smallIcon = "icon_app_small",
      .largeIcon = std::move(notification.largeIcon),
  });
}

}  // namespace gb::GameNotifications
