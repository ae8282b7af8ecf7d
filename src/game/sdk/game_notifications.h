#pragma once

#include <string>

#include "base/date_time.h"

/// The game's local notifications, all on its one channel.
namespace gb::GameNotifications {

struct Notification {
  std::string title;
  std::string body;
  TimeSpan delay;
  std::string largeIcon;
};

/// Registers the channel and clears what the last run left behind.
void Initialize();
/// Cancels those still to come and dismisses those shown.
void Clear();
void Schedule(Notification notification);

}  // namespace gb::GameNotifications
