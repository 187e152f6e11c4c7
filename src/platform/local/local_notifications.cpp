/*
 * Keeps a list of notifications that is loaded at construction and written back whenever something
 * in it changed. Send, Cancel and ClearDisplayed only alter the list and mark it; Update, called
 * each frame, delivers what is due and then saves. Times are compared on the local clock, while
 * the pause between looks is measured in UTC.
 */
#include "platform/local/local_notifications.h"

#include <algorithm>

#include "platform/local/storage/state_file.h"

namespace {

constexpr double kSecondsBetweenLooks = 1;

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, std::string launchIntent)
    : file_(std::move(file)), launchIntent_(std::move(launchIntent)), state_(LoadState<State>(file_)) {}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  // Channels are not part of the saved state, so each run must register them before it sends.
  if (!IsWorking() || !channels_.contains(channelId)) return kNoId;
  // Ids run from 1 to the largest int and then start at 1 again: 2147483647 % 2147483647 + 1 is 1.
  // A negative number from the file counts as 0.
  state_.lastId = std::max(state_.lastId, 0) % std::numeric_limits<int>::max() + 1;
  state_.entries.push_back({.id = state_.lastId,
                            .title = notification.title,
                            .text = notification.text,
                            .intentData = notification.intentData,
                            .fireTime = notification.fireTime.ToUnixMilliseconds(),
                            .repeatMilliseconds = notification.repeatInterval.milliseconds});
  hasChanges_ = true;
  return state_.lastId;
}

Notifications::Status LocalNotifications::StatusOf(int id) const {
  const auto entry = std::ranges::find(state_.entries, id, &Entry::id);
  if (entry == state_.entries.end()) return Status::Unknown;
  return entry->isDelivered ? Status::Delivered : Status::Scheduled;
}

void LocalNotifications::Cancel(int id) {
  // The |= keeps an earlier change marked when this call removes nothing.
  hasChanges_ |= std::erase_if(state_.entries, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

void LocalNotifications::ClearDisplayed() {
  hasChanges_ |= std::erase_if(state_.entries, [](const Entry& entry) { return entry.isDelivered; }) > 0;
}

void LocalNotifications::Update() {
  if (!state_.entries.empty() && IsWorking()) DeliverDue();
  SaveChanges();
}

void LocalNotifications::DeliverDue() {
  const DateTime utc = DateTime::UtcNow();
  // The absolute difference lets a look through after the clock was set back; a signed one would
  // stop deliveries until the clock caught up.
  if (std::abs((utc - lastLook_).TotalSeconds()) < kSecondsBetweenLooks) return;
  lastLook_ = utc;
  const DateTime now = utc.UtcToLocal();
  for (Entry& entry : state_.entries) {
    const TimeSpan overdue = now - DateTime::FromUnixMilliseconds(entry.fireTime);
    if (entry.isDelivered || overdue < TimeSpan()) continue;
    Log::Info("[Notification] {}: {}", entry.title, entry.text);
    hasChanges_ = true;
    // Only a notification without a repeat ends as delivered; a repeating one stays scheduled with
    // a later time.
    entry.isDelivered = entry.repeatMilliseconds <= 0;
    if (entry.isDelivered) continue;
    // However many repeats were missed, it shows once and keeps its time of day.
    const TimeSpan untilNext{entry.repeatMilliseconds - overdue.milliseconds % entry.repeatMilliseconds};
    // With a repeat of 24 hours and 60 overdue, 60 % 24 is 12, so the next one comes in 24 - 12 =
    // 12 hours.
    entry.fireTime = (now + untilNext).ToUnixMilliseconds();
  }
}

void LocalNotifications::SaveChanges() {
  if (std::exchange(hasChanges_, false)) SaveState(file_, state_);
}
