#pragma once

class HeadlessRun;

struct MonkeyOptions {
  // Mixes in restarts, moves of the calendar both ways, spells in the background and outages of the services; after
  // every gesture holds that no amount is below zero, and every so often that the way back to the main menu is open.
  bool chaos = false;
  // Prints "progress DIGEST" at each frame that changed the player's progress, and "done N UTC" after each gesture.
  bool trace = false;
  // With chaos, the gestures from one trip back to the main menu to the next. A trip also ends the run.
  int gesturesBetweenTripsHome = 250;
};

// Makes that many taps, double taps and drags, mostly on what can be pressed, with pauses of any length between them.
// The run's seed and the frame that it has reached decide them.
void PlayAtRandom(HeadlessRun& game, int gestures, MonkeyOptions options = {});
