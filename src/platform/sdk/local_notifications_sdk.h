#pragma once

#include <string>

#include "base/date_time.h"

namespace gb::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string body;
  /// In local time.
  DateTime deliveryTime;
  /// The id of its channel.
  std::string group;
  std::string smallIcon;
  std::string largeIcon;
};

/// Notifications that the device shows by itself while the game is not running.
class LocalNotificationsSdk {
 public:
  virtual ~LocalNotificationsSdk() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  /// Those still to come, and those already shown.
  virtual void CancelAll() = 0;
  virtual void DismissAll() = 0;
};

}  // namespace gb::platform
