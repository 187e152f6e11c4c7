#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "liveops/events/event_current.h"

class DatabaseValue;

// Reads the three nodes of the live events as the player side knows them: a template of "events_templates", an event
// of "events_current", and a row of "events_players/<event id>/players". Every value goes through its text form, so a
// number stored as decimal text reads alike; a required value that is missing or does not parse throws
// `std::invalid_argument`, naming its key; so does a number of a template beyond its range (see RewardRange), but for
// a place reward's amount, whose band then pays nothing.
namespace EventNodes {

// The loaded templates by id, so that a thousand events find theirs at once.
using TemplateIndex = std::unordered_map<std::string, std::shared_ptr<EventTemplate>>;
TemplateIndex IndexById(const std::vector<std::shared_ptr<EventTemplate>>& templates);

std::shared_ptr<EventTemplate> ReadTemplate(const std::string& id, const DatabaseValue& node);
// Null when its template is not among those loaded.
std::shared_ptr<EventCurrent> ReadEvent(const std::string& id, const DatabaseValue& node,
                                        const TemplateIndex& templates);
// Null when the row lacks one of the keys that every board row has, or one of them does not parse.
std::shared_ptr<EventPlayer> ReadBoardRow(const std::string& id, const DatabaseValue& node);
// The player's own row, which also says whether its place reward was taken.
std::shared_ptr<EventPlayer> ReadOwnRow(const std::string& id, const DatabaseValue& node);

}  // namespace EventNodes
