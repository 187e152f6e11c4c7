#pragma once

class HeadlessRun;

// Whether the main menu's tabs can be tapped, or the player sits on the one screen that is meant to keep them: the ban.
bool IsHome();
// Makes its way back to the main menu as a player would: by the buttons that close, go back, give up or carry on, by
// the tutorial's hand, and in a match by giving up or else by playing it out. Throws, describing the scene, when it
// cannot within that many seconds of the game's time.
void GoHome(HeadlessRun& game, float seconds);
