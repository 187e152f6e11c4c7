#pragma once

#include <string>
#include <vector>

#include "core/record.h"

// The texts that the notifications take turns with: assets/data/notifications.json.
struct NotificationsData {
  struct NotifyData {
    std::string _titleKey;
    std::string _messageKey;
    RECORD(NotifyData, _titleKey, _messageKey)
  };

  std::vector<NotifyData> Notifies;  // The evening reminders.
  std::vector<NotifyData> UpcomingEventsNotifies;
  RECORD(NotificationsData, Notifies, UpcomingEventsNotifies)
};
