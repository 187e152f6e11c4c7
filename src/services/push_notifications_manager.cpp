/*
 * Turns the player's state into notifications that the device shows later. Construction reads
 * which notification opened the application, clears the displayed ones and registers the channel;
 * scheduling waits for OnStart and is repeated when the language changes. Every kind passes
 * through PushAndroidNotification, which cancels what is pending under the kind's key and then
 * saves the new id there. The preferences are therefore the link between one run's notifications
 * and the next run's.
 */
#include "services/push_notifications_manager.h"

#include "core/json.h"
#include "core/log.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/list_extensions.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/season_pass_controller.h"
#include "shell/localization_manager.h"

namespace {

using NotifyData = NotificationsData::NotifyData;

constexpr const char* CraftIntent = "CRAFT_COMPLETED";
constexpr const char* EventsIntent = "EVENTS_IS_LIVE";

constexpr const char* RegularNotifySaveKey = "NotifyKey";
constexpr const char* DailyRewardNotifySaveKey = "DailyRewardKey";
constexpr const char* CraftNotifyKey = "CraftingKey";
constexpr const char* NewSeasonNotifyKey = "NewSeasonKey";
constexpr const char* AttendanceNotifyKey = "AttendanceKey";
constexpr const char* UpcomingEventsNotifyKey = "UpcomingEventsKey";
constexpr const char* UpcomingEventsNotifyDataIdKey = "UpcomingEventsDataIdKey";
constexpr const char* UpcomingEventsPreviousNotifyDateKey = "UpcomingEventsPreviousNotifyDateKey";

constexpr const char* kChannelId = "channel_id";
constexpr int kHighImportance = 4;
// Bounds the clean-up in RemoveReminders, which otherwise ends at the first number without a
// stored key.
constexpr int kMostReminders = 100;

// Hours of the local day.
constexpr int kDailyRewardHour = 10;
constexpr int kEventHour = 14;
constexpr int kReminderHour = 18;
// Seconds, so that the craft is surely done when the player looks.
constexpr int kCraftMargin = 5;

const ResetEachRun reset(PushNotificationsManager::OpenedFromCraftNotify,
                         PushNotificationsManager::OpenedFromEventsNotify);

Notifications& Service() { return Platform::Instance->notifications; }

// The earliest date stands for "always" in every time zone.
DateTime ToLocal(DateTime utc) { return utc == DateTime::Min() ? utc : utc.UtcToLocal(); }

// The first time that the clock shows this hour, at `from` or after it.
DateTime NextHour(int hour, DateTime from) {
  // Asked for hour 18, this gives today at 18:00 when `from` is 17:30 or exactly 18:00, and
  // tomorrow at 18:00 when it is 18:01.
  const DateTime sameDay = from.Date().AddHours(hour);
  return sameDay < from ? sameDay.AddDays(1) : sameDay;
}

// Index 0 gives NotifyKey0 and index 12 gives NotifyKey12. The bare NotifyKey is a separate key,
// which RemoveReminders clears as well.
std::string ReminderKey(int index) { return RegularNotifySaveKey + std::to_string(index); }

void RemoveAndroidNotification(const std::string& key) {
  const int id = Preferences::GetInt(key, Notifications::kNoId);
  // Only a notification that is still waiting is cancelled. The stored id stays in the preferences
  // either way, until a new one overwrites it or the caller deletes the key.
  if (id != Notifications::kNoId && Service().StatusOf(id) == Notifications::Status::Scheduled) Service().Cancel(id);
}

int CreateAndroidNotification(DateTime date, const NotifyData& texts, TimeSpan interval, const char* intentData) {
  return Service().Send({.title = LocalizationManager::GetTranslate(texts._titleKey),
                         .text = LocalizationManager::GetTranslate(texts._messageKey),
                         .smallIcon = "small_icon",
                         .largeIcon = "large_icon",
                         .fireTime = date,
                         .repeatInterval = interval,
                         .intentData = intentData},
                        kChannelId);
}

void PushAndroidNotification(DateTime date, const std::string& key, const NotifyData& texts, TimeSpan interval = {},
                             const char* intentData = "") {
  // Must come before the new id is stored: once the old id is overwritten, the earlier
  // notification can no longer be found by its key.
  RemoveAndroidNotification(key);
  Preferences::SetInt(key, CreateAndroidNotification(date, texts, interval, intentData));
}

void RemoveReminders() {
  RemoveAndroidNotification(RegularNotifySaveKey);
  // The keys are numbered from 0 without gaps, so the first missing one ends the list. Deleting
  // them on the way keeps this true when the next set is shorter: after going from 7 texts to 5,
  // no keys 5 and 6 remain.
  for (int i = 0; i < kMostReminders && Preferences::HasKey(ReminderKey(i)); ++i) {
    RemoveAndroidNotification(ReminderKey(i));
    Preferences::DeleteKey(ReminderKey(i));
  }
}

}  // namespace

PushNotificationsManager::PushNotificationsManager() : notifications(LoadAsset<NotificationsData>("notifications")) {
  CheckNotifySource();
  Service().ClearDisplayed();
  AndroidNotificationsInit();
}

void PushNotificationsManager::OnStart() {
  UpdateNotificationsStatus();
  // Texts are translated when a notification is scheduled, not when it appears, so a new language
  // means scheduling again.
  LocalizationManager::OnLanguageChange.Connect(*this, UpdateNotificationsStatus);
}

void PushNotificationsManager::CheckNotifySource() {
  const std::string intent = Service().LaunchIntent();
  // Both flags are assigned on each check, so an intent that matches neither constant leaves both
  // false.
  OpenedFromCraftNotify = intent == CraftIntent;
  OpenedFromEventsNotify = intent == EventsIntent;
}

void PushNotificationsManager::AndroidNotificationsInit() {
  // Called from the constructor, so that the channel is registered before OnStart schedules
  // anything on it.
  Service().RegisterChannel({.id = kChannelId,
                             .name = "Default Channel",
                             .description = "Generic notifications",
                             .importance = kHighImportance});
}

// Notifications are on until the player's choice is stored, and any stored value other than 1
// turns them off.
bool PushNotificationsManager::IsEnabled() { return Preferences::GetInt("PushEnabled", 1) == 1; }

// Whatever goes wrong here must not undo the reward or the load that asked for it.
void PushNotificationsManager::UpdateNotificationsStatus() {
  const bool isEnabled = IsEnabled();
  const char* const step = isEnabled ? "EnableNotifications" : "DisableNotifications";
  Log::Info("[Notifications] UpdateNotificationsStatus: {}", step);
  try {
    isEnabled ? EnableNotifications() : DisableNotifications();
  } catch (const std::exception& error) {
    // What was scheduled before the exception stays scheduled, and the kinds that come after it
    // keep their earlier notifications.
    Log::Error("[Notifications] {}: {}", step, error.what());
  }
}

void PushNotificationsManager::EnableNotifications() {
  if (DailyRewards::DailyRewardsManager::Instance) CreateDailyNotifications();
  CreateCraftNotification();
  CreateNewSeasonNotification();
  // Counts from now if no visit is recorded. With an interval of 3 days, a last visit on the 10th
  // at 9:00 puts the notification on the 13th at 9:00.
  const DateTime lastVisit = PlayerData::LastAttendanceDate.value_or(DateTime::Now());
  CreateAttendanceNotification(lastVisit.AddDays(PlayerData::InitDataValues.AttendanceBonusInterval));
}

void PushNotificationsManager::DisableNotifications() {
  RemoveReminders();
  DisableCraftNotification();
  DisableNewSeasonNotification();
}

// The next reward of the main track is announced in the morning; once there is none, reminders come in the evening.
void PushNotificationsManager::CreateDailyNotifications() {
  const auto& track = DailyRewards::DailyRewardsManager::MainRewards;
  // A reward already taken moves the index one further. In a track of 7, index 6 gives 6 while it
  // is untaken and 7 once taken, which is past the end and leads to the evening reminders.
  const int next = track.CurrentReward + (track.HasGotReward ? 1 : 0);
  if (next >= 0 && next < std::ssize(track.Rewards)) {
    CreateNotificationForDailyReward(track.Rewards[next], track.GetAvailabilityDate());
  } else {
    // This notification repeats daily, so it would go on announcing a reward if it were not
    // cancelled here.
    RemoveAndroidNotification(DailyRewardNotifySaveKey);
    CreateRegularNotification();
  }
}

void PushNotificationsManager::CreateRegularNotification() {
  RemoveReminders();
  // A copy is shuffled, so the loaded list keeps its own order.
  std::vector<NotifyData> texts = Instance->notifications.Notifies;
  ListExtensions::Shuffle(texts, Random::Looks());
  const DateTime first = NextHour(kReminderHour, DateTime::Now());
  const int count = static_cast<int>(texts.size());
  for (int i = 0; i < count; ++i) {
    // Each text starts one day after the one before and repeats after as many days as there are
    // texts. With 5 texts, the first comes on days 0, 5 and 10 and the second on days 1, 6 and 11,
    // which makes one reminder an evening.
    PushAndroidNotification(first.AddDays(i), ReminderKey(i), texts[i], TimeSpan::FromDays(count));
  }
}

void PushNotificationsManager::CreateNotificationForDailyReward(const DailyRewards::DailyRewardData& reward,
                                                                DateTime availabilityDate) {
  DateTime date = NextHour(kDailyRewardHour, DateTime::Now());
  // At 9:00, a reward that becomes available at 15:00 today would be announced too early at 10:00,
  // so the notification moves to 10:00 tomorrow. Both sides of the comparison have to be local
  // time.
  if (date < ToLocal(availabilityDate)) date = date.AddDays(1);
  PushAndroidNotification(date, DailyRewardNotifySaveKey, {reward.NotificationCaption, reward.NotificationBody},
                          TimeSpan::FromDays(1));
}

void PushNotificationsManager::CreateCraftNotification() {
  // The crafting record may ask while it is itself still being built.
  if (!PlayerData::Crafting) return;
  // Cancels before checking for a craft, so a call made when none is running also clears the
  // pending notification.
  DisableCraftNotification();
  if (!PlayerData::Crafting->IsCrafting()) return;
  // If the duration is 60 seconds, the notification is due 65 seconds from now.
  const DateTime date = DateTime::Now().AddSeconds(PlayerData::Crafting->GetCraftDuration()).AddSeconds(kCraftMargin);
  PushAndroidNotification(date, CraftNotifyKey,
                          {"Craft_Completed_Push_Notify_Caption_Key", "Craft_Completed_Push_Notify_Body_Key"}, {},
                          CraftIntent);
}

void PushNotificationsManager::DisableCraftNotification() { RemoveAndroidNotification(CraftNotifyKey); }

void PushNotificationsManager::CreateNewSeasonNotification() {
  // Cancels first, so that no old announcement stays behind when no next season is known.
  DisableNewSeasonNotification();
  if (!SeasonPass::Controller::NextSeason) return;
  PushAndroidNotification(ToLocal(SeasonPass::Controller::NextSeason->Start), NewSeasonNotifyKey,
                          {"New_Season_Push_Notify_Caption_Key", "New_Season_Push_Notify_Body_Key"});
}

void PushNotificationsManager::DisableNewSeasonNotification() { RemoveAndroidNotification(NewSeasonNotifyKey); }

void PushNotificationsManager::CreateAttendanceNotification(DateTime date) {
  PushAndroidNotification(date, AttendanceNotifyKey,
                          {"Attendance_Notification_Title_Key", "Attendance_Notification_Message_Key"});
}

// The text moves on only once the last announcement has been made, so listing the same event again keeps it.
void PushNotificationsManager::CreateNotificationForUpcomingEvents(DateTime eventDate) {
  const std::vector<NotifyData>& texts = Instance->notifications.UpcomingEventsNotifies;
  // An event that starts at 9:00 local time is announced at 14:00 that day, and one that starts at
  // 16:00 at 14:00 the day after, since NextHour does not go back before the start.
  const DateTime date = NextHour(kEventHour, ToLocal(eventDate));
  // The empty list has to leave here, because the index below is a remainder by its size.
  if (texts.empty() || date < DateTime::Now()) return;

  const auto previous = DateTime::Parse(Preferences::GetString(UpcomingEventsPreviousNotifyDateKey));
  const std::size_t stored = std::max(Preferences::GetInt(UpcomingEventsNotifyDataIdKey), 0);
  // With 3 texts and a stored index of 2, a previous date that has passed gives (2 + 1) % 3 = 0,
  // while one still to come keeps 2. Without a readable date the stored index is kept too. The
  // remainder also brings an index from a longer list back into range.
  const std::size_t index = (stored + (previous && *previous <= DateTime::Now() ? 1 : 0)) % texts.size();
  Preferences::SetInt(UpcomingEventsNotifyDataIdKey, static_cast<int>(index));
  // Overwrites the date that was read above, so it has to follow the choice of the text.
  Preferences::SetString(UpcomingEventsPreviousNotifyDateKey, date.ToString());
  PushAndroidNotification(date, UpcomingEventsNotifyKey, texts[index], {}, EventsIntent);
}
