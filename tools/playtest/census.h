#pragma once

#include <string>
#include <vector>

class Playtest;

// Taps each visible button that a finger would reach, one at a time, each in a fresh game brought back to this point
// by the way here, and throws a list of those after whose tap nothing a player could see has changed. The buttons
// named may do nothing here (the tab of the page shown, say) and are not tapped.
void TakeButtonCensus(Playtest& game, float seconds, const std::vector<std::string>& idleOnPurpose);
