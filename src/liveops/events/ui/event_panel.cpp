/*
 * Draws the card of an event in one of three states: running, announced with a start date, or an
 * empty place for the next one. One setter serves each state and sets the border, name, countdown
 * and picture again, since the same panel can pass from one state to another. The stored event
 * decides what a press does: Click opens its details, and the two upcoming states clear it so that
 * a press opens nothing.
 */
#include "liveops/events/ui/event_panel.h"

#include <algorithm>

#include "core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_data.h"
#include "liveops/events/ui/event_screen.h"
#include "liveops/events/ui/events_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/widgets/custom_ui_button.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"

namespace {

constexpr float kPictureInset = 10;
constexpr float kNamePlateHeight = 64;
constexpr float kCloudWidth = 236;
constexpr float kCloudHeight = 92;
constexpr Color deadlineCurrentColor = Color::Hex(0xffe95c);
constexpr Color deadlineUpcomingColor = Color::Hex(0x9fe4ff);
constexpr const char* kBorder = "ui/panel";
constexpr const char* _upcomingBorder = "ui/well";
constexpr const char* _upcomingEventImage = "events/next_event";

// Whole seconds until then, and 0 once it has passed.
std::int64_t SecondsUntil(DateTime moment) {
  // The fraction is dropped: 90.7 seconds give 90, and a moment 3 seconds ago gives 0 instead of a
  // negative countdown.
  return std::max<std::int64_t>(static_cast<std::int64_t>((moment - DateTime::UtcNow()).TotalSeconds()), 0);
}

}  // namespace

// Most initializers add to a widget bound by an earlier one. C++ initializes members in the order
// the class declares them, so the declarations must keep this order, or a reference would be used
// before it is bound.
EventPanel::EventPanel()
    : _btn(Add<CustomUIButton>(At::Fill().Named("open"))),
      _border(_btn.Add<Image>(At::Fill(), kBorder)),
      _eventImage(
          _border.Add<Image>(At::Fill({kPictureInset, kPictureInset, kPictureInset, kPictureInset}).Named("picture"))),
      _eventName(
          _border
              .Add<Image>(At::Bottom(kFill, kNamePlateHeight).Margin({kPictureInset, 0, kPictureInset, kPictureInset}),
                          "ui/rounded", Theme::kInk.WithAlpha(0.35f))
              .Add<LocalizedText>(At::Fill().Named("name"), "", Theme::kHeading.Sized(32))),
      _deadlinePanel(_border.Add(At::TopRight(kCloudWidth, kCloudHeight).Named("deadline"))),
      _deadlineCloud(_deadlinePanel.Add<Image>(At::Fill(), "ui/pill", Theme::kInk.WithAlpha(0.78f))),
      deadlineColumn_(_deadlineCloud.Add<Column>(At::Fill({12, 6, 12, 8}), 0, Align::Center)),
      deadlineCaption(deadlineColumn_.Add<LocalizedText>(At::Size(kFill, 28), "", Theme::kCaption)),
      _deadline(deadlineColumn_.Add<TimerPanel>(At::Size(kAuto, 44).Named("timer"),
                                                TimerPanelSetup{.style = Theme::kHeading.Sized(26)})),
      _upcomingEventFill(_border.Add<Image>(At::Fill({kPictureInset}), "ui/rounded", Theme::kWell.WithAlpha(0.55f))) {
  SetMinSize({0, kHeight});
  static_cast<Image&>(_deadlineCloud).paint.cornerScale = 0.75f;
  // The fill is added last but moved to place 1, directly after the picture, which puts it ahead
  // of the name plate and the deadline among the border's children.
  _upcomingEventFill.SetSiblingIndex(1);
  _eventName.SetPadding({16, 0, 16, 0});
  _btn.OnClick.Connect(*this, &EventPanel::Click);
}

void EventPanel::SetData(const std::shared_ptr<EventCurrent>& event) {
  _eventData = event;
  // Passing null forgets the event, so a press does nothing, but leaves the panel looking as it
  // did.
  if (event) SetGeneralData(event);
}

void EventPanel::SetGeneralData(const std::shared_ptr<EventCurrent>& event) {
  _eventData = event;
  // The event is stored before this test, so one without a template can still be opened although
  // the panel's look does not change.
  if (!event || !event->Template) return;
  // This and the lines below also undo the placeholder state, which locks the button, swaps the
  // border, hides the deadline and shows the fill.
  _btn.SetInteractable(true);
  _border.SetPicture(kBorder);
  _eventName.Localize(event->Template->NameKey);
  _deadlinePanel.SetActive(true);
  _upcomingEventFill.SetActive(false);
  deadlineCaption.Localize("Event_Deadline_Key");
  SetCountdown(SecondsUntil(event->EndDate), deadlineCurrentColor);
  // Takes the type from _eventData, so it depends on the assignment at the top of this method.
  UpdateDeadlineLocation();
  // The menu's data may not be there yet; the panel then gets an empty picture instead of failing.
  _eventImage.SetPicture(EventsMenu::Data ? EventsMenu::Data->GetEventImage(event->Template->Type) : Picture());
  ShowPicture(false);
}

void EventPanel::SetUpcomingEvent(const EventTemplate& eventTemplate) {
  // An announced event has no EventCurrent to open. Clearing the pointer also keeps a press from
  // opening the event this panel showed before.
  _eventData = nullptr;
  _btn.SetInteractable(true);
  _border.SetPicture(kBorder);
  _eventName.Localize(eventTemplate.UpcomingDescriptionKey);
  _deadlinePanel.SetActive(true);
  _upcomingEventFill.SetActive(false);
  SetCountdown(SecondsUntil(eventTemplate.NextEventStartDate), deadlineUpcomingColor);
  deadlineCaption.Localize("Until_Event_Start_Key");
  _eventImage.SetPicture(EventsMenu::Data ? EventsMenu::Data->GetEventImage(eventTemplate.Type) : Picture());
  ShowPicture(true);
}

void EventPanel::SetUpcomingPlaceholder() {
  _eventData = nullptr;
  _btn.SetInteractable(false);
  _border.SetPicture(_upcomingBorder);
  // There is no date to count down to here, so the whole deadline goes, not just its text.
  _deadlinePanel.SetActive(false);
  _upcomingEventFill.SetActive(true);
  _eventName.Localize("Next_Event_Key");
  _eventImage.SetPicture(_upcomingEventImage);
  ShowPicture(false);
}

void EventPanel::Click() {
  // Presses are ignored while the tutorial is active, even on a running event.
  if (!_eventData || TutorialController::IsActive) return;
  EventScreen::Get().ShowEventDetails(_eventData);
}

void EventPanel::UpdateDeadlineLocation() {
  if (!_eventData || !_eventData->Template || !EventsMenu::Data) return;
  const EventTemplate::EventType type = _eventData->Template->Type;
  // The place is set on the outer panel and the scale on the cloud inside it, so each type can
  // have its own size of cloud without changing where the panel stands.
  _deadlinePanel.SetLocalPosition(EventsMenu::Data->GetDeadlinePosition(type));
  _deadlineCloud.SetLocalScale(EventsMenu::Data->GetDeadlineScale(type));
}

void EventPanel::SetCountdown(std::int64_t seconds, Color color) {
  _deadline.SetTimer(seconds);
  _deadline.txt.color = color;
}

// An event to come is shown in grey until it starts.
void EventPanel::ShowPicture(bool isUpcoming) {
  // Set in both directions, because a panel that was grey for an announced event must get its
  // colours back when it shows a running one.
  _eventImage.paint.grey = isUpcoming;
  _eventImage.SetActive(false);
  _eventImage.SetActive(true);
}
