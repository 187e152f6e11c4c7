#pragma once

#include <functional>
#include <stdexcept>

class HeadlessRun;

// The way back to the main menu is shut: nothing on the scene leads there within the time given.
struct NoWayHome : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether the main menu's tabs can be tapped, or the player sits on the one screen that is meant to keep them: the ban.
bool IsHome();
// Makes its way back to the main menu as a player would: by the buttons that close, go back, give up or carry on, by
// the tutorial's hand, and in a match by giving up or else by playing it out. Throws, describing the scene, when it
// cannot within that many seconds of the game's time.
void GoHome(HeadlessRun& game, float seconds);
// The same for a player whom a step that needs a service that is out may hold, a tutorial's match while offline say:
// when the way is shut, `endOutage` brings the services back, as the world would in time, and the trip goes on. Only a
// shut way is tried again: a failure of the game on the way ends the trip, and so does a way still shut after.
void GoHomeThroughOutage(HeadlessRun& game, float seconds, const std::function<void()>& endOutage);
