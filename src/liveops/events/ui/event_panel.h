#pragma once

#include <memory>

#include "core/color.h"
#include "engine/ui/widget.h"

class CustomUIButton;
class EventCurrent;
class EventTemplate;
class Image;
class LocalizedText;
class TimerPanel;

// An entry of the events page: one running event, which a tap opens, one to come, greyed out with the time until it
// starts, or the placeholder of the next event, which is always last.
class EventPanel final : public Widget {
 public:
  static constexpr float kHeight = 260;

  EventPanel();

  // Binds a running event and fills the entry.
  void SetData(const std::shared_ptr<EventCurrent>& event);
  void SetGeneralData(const std::shared_ptr<EventCurrent>& event);
  void SetUpcomingEvent(const EventTemplate& eventTemplate);
  void SetUpcomingPlaceholder();

  // The entry's button: a running event opens its screen.
  void Click();

  const std::shared_ptr<EventCurrent>& BoundEvent() const { return _eventData; }

 private:
  void UpdateDeadlineLocation();
  void SetCountdown(std::int64_t seconds, Color color);
  void ShowPicture(bool isUpcoming);

  CustomUIButton& _btn;
  Image& _border;
  Image& _eventImage;
  LocalizedText& _eventName;
  Widget& _deadlinePanel;
  Widget& _deadlineCloud;
  Widget& deadlineColumn_;
  LocalizedText& deadlineCaption;
  TimerPanel& _deadline;
  Widget& _upcomingEventFill;
  std::shared_ptr<EventCurrent> _eventData;
};
