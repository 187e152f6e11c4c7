#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/events/event_current.h"
#include "liveops/events/event_template.h"

// Live events made in memory, as the events service would have read them from the backend: for tests, and for
// scripts while nothing else fills the service.
namespace SampleEvents {

// A template of that type, active, with place bands that pay an epic chest to the first, rare chests down to the
// tenth and nothing beyond; `startsInHours` gives it a next start.
std::shared_ptr<EventTemplate> Template(std::string id, EventTemplate::EventType type, int order,
                                        double startsInHours = 0);
// Rows of other players, the best first: `count` of them, their scores falling from `topScore` by `step`.
std::vector<std::shared_ptr<EventPlayer>> Board(int count, int topScore, int step);
// Running for another `hoursLeft`, or ended that long ago when not `ongoing`.
std::shared_ptr<EventCurrent> Event(std::string id, std::shared_ptr<EventTemplate> eventTemplate, double hoursLeft,
                                    bool ongoing = true);

// One running event of each type with a board of `boardRows`, two templates to come, and an ended duel event in
// which the signed-in player came third. Fills the events service's lists and rebuilds the events page.
void FillService(int boardRows);

}  // namespace SampleEvents
