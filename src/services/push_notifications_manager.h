#pragma once

#include "core/date_time.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "services/notifications_data.h"

namespace DailyRewards {
struct DailyRewardData;
}

// Schedules the device's notifications that bring the player back. The id of each is kept in the preferences under its
// kind's key, so that scheduling a kind again replaces it, in this run or a later one.
class PushNotificationsManager final : public Component, public Single<PushNotificationsManager> {
 public:
  PushNotificationsManager();

  static bool IsEnabled();
  // Schedules them all again from the player's state.
  static void UpdateNotificationsStatus();

  // The features call these themselves, and they do not look at `IsEnabled`.
  static void CreateCraftNotification();
  static void DisableCraftNotification();
  static void CreateNewSeasonNotification();
  static void DisableNewSeasonNotification();
  // `eventDate` is the UTC start of the earliest event to come.
  static void CreateNotificationForUpcomingEvents(DateTime eventDate);

  // The notification that opened the application, if any.
  static inline bool OpenedFromCraftNotify = false;
  static inline bool OpenedFromEventsNotify = false;

  NotificationsData notifications;

 private:
  void OnStart() override;
  static void CheckNotifySource();
  static void AndroidNotificationsInit();
  static void EnableNotifications();
  static void DisableNotifications();
  static void CreateDailyNotifications();
  static void CreateRegularNotification();
  // `availabilityDate` is UTC, and `date` local.
  static void CreateNotificationForDailyReward(const DailyRewards::DailyRewardData& reward, DateTime availabilityDate);
  static void CreateAttendanceNotification(DateTime date);
};
