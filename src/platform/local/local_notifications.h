#pragma once

#include <filesystem>
#include <set>

#include "core/record.h"
#include "platform/local/stand_in.h"
#include "platform/notifications.h"

// Keeps notifications in a file in the data folder, and logs each when it is due: at the next start, if the game was
// closed by then. During an outage it refuses new ones.
class LocalNotifications final : public Notifications, public StandIn {
 public:
  LocalNotifications(std::filesystem::path file, std::string launchIntent);
  ~LocalNotifications() override { SaveChanges(); }

  void RegisterChannel(const Channel& channel) override { channels_.insert(channel.id); }
  int Send(const Notification& notification, const std::string& channelId) override;
  Status StatusOf(int id) const override;
  void Cancel(int id) override;
  void ClearDisplayed() override;
  std::string LaunchIntent() const override { return launchIntent_; }

  // Once a frame.
  void Update();

 private:
  struct Entry {
    int id = 0;
    std::string title;
    std::string text;
    std::string intentData;
    std::int64_t fireTime = 0;  // Local time, in milliseconds since 1970.
    std::int64_t repeatMilliseconds = 0;
    bool isDelivered = false;

    RECORD(Entry, id, title, text, intentData, fireTime, repeatMilliseconds, isDelivered)
  };
  struct State {
    int lastId = 0;
    std::vector<Entry> entries;

    RECORD(State, lastId, entries)
  };

  void DeliverDue();
  void SaveChanges();

  std::filesystem::path file_;
  std::string launchIntent_;
  std::set<std::string> channels_;
  State state_;
  bool hasChanges_ = false;
  DateTime lastLook_;  // UTC.
};
