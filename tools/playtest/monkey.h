#pragma once

class HeadlessRun;

// Makes that many taps, double taps and drags, mostly on what can be pressed, with pauses of any length between them.
// The run's seed and the frame that it has reached decide them.
void PlayAtRandom(HeadlessRun& game, int gestures);
