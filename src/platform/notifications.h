#pragma once

#include <string>

#include "core/date_time.h"

// The device's own notifications, which outlive the run that scheduled them.
class Notifications {
 public:
  enum class Status { Unknown, Scheduled, Delivered };

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };

  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;        // Local time.
    TimeSpan repeatInterval;  // Zero: it fires once.
    std::string intentData;
  };

  static constexpr int kNoId = -1;

  virtual ~Notifications() = default;

  virtual void RegisterChannel(const Channel& channel) = 0;
  // Gives the notification's id, or `kNoId` when the device refuses it or does not know the channel.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  virtual Status StatusOf(int id) const = 0;
  virtual void Cancel(int id) = 0;
  virtual void ClearDisplayed() = 0;
  // The intent data of the notification that opened the application; empty when none did.
  virtual std::string LaunchIntent() const = 0;
};
