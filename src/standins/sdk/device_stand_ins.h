/*
 * Covers four phone features: vibration, local notifications, opening addresses and system
 * settings. The methods return nothing and call nothing back, so a caller cannot tell from them
 * whether anything happened.
 */
#pragma once

#include "platform/sdk/address_opener_sdk.h"
#include "platform/sdk/local_notifications_sdk.h"
#include "platform/sdk/system_settings_sdk.h"
#include "platform/sdk/vibration_sdk.h"
#include "standins/stand_in.h"

// What only a phone can do. These record what they were asked, and do nothing else.
namespace gb::standins {

class VibrationStandIn final : public StandIn, public platform::VibrationSdk {
 public:
  explicit VibrationStandIn(Outside& outside) : StandIn(outside, "vibration") {}

  void Vibrate() override { Record("vibrate"); }
};

class LocalNotificationsStandIn final : public StandIn, public platform::LocalNotificationsSdk {
 public:
  explicit LocalNotificationsStandIn(Outside& outside) : StandIn(outside, "notifications") {}

  void RegisterChannel(const platform::NotificationChannel& channel) override {
    // The channel's fields are copied into the record one by one, so a field added to the channel
    // shows up only if it is named here.
    Record("registerChannel",
           {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
  }

  void Schedule(const platform::LocalNotification& notification) override {
    // The delivery time is recorded as ISO text in UTC, so the record does not depend on the
    // machine's time zone. No timer is started.
    Record("schedule", {{"title", notification.title},
                        {"body", notification.body},
                        {"deliveryTime", notification.deliveryTime.ToUtc().ToIso()},
                        {"group", notification.group},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon}});
  }

  // Cancelling and dismissing are recorded under separate names, and neither touches earlier
  // "schedule" records.
  void CancelAll() override { Record("cancelAll"); }
  void DismissAll() override { Record("dismissAll"); }
};

class AddressOpenerStandIn final : public StandIn, public platform::AddressOpenerSdk {
 public:
  explicit AddressOpenerStandIn(Outside& outside) : StandIn(outside, "addressOpener") {}

  void Open(const std::string& address) override { Record("open", {{"address", address}}); }
};

class SystemSettingsStandIn final : public StandIn, public platform::SystemSettingsSdk {
 public:
  explicit SystemSettingsStandIn(Outside& outside) : StandIn(outside, "systemSettings") {}

  void Open(const std::string& action) override { Record("open", {{"action", action}}); }
};

}  // namespace gb::standins
