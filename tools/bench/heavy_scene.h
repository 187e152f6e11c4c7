#pragma once

class FieldSide;
class HeadlessRun;

// A PVP match at its busiest: both boards full of shooters of the highest level, and so many monsters spread along the
// two roads. They outlive the fire, and a new one sets out for each that arrives.
class HeavyScene {
 public:
  HeavyScene(HeadlessRun& run, int monsters);

  // Runs one frame.
  void Step();

 private:
  void Refill(FieldSide& side, int wanted);

  HeadlessRun& run_;
  int monsters_;
  float seconds_ = 0;
};
