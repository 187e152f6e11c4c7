#pragma once

#include <cstddef>
#include <random>

#include "samples.h"

namespace sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

// White noise that is the same in every build.
class Noise {
 public:
  explicit Noise(unsigned seed) : engine_(seed) {}
  float Next();

 private:
  std::minstd_rand engine_;
};

// A plucked string: a burst of noise that circles in a delay line and dulls on every round.
class PluckedString {
 public:
  PluckedString(float frequency, Noise& noise);
  float Next(float frequency);

 private:
  float Tap(std::size_t delay) const;

  Samples line_;
  std::size_t position_ = 0;
};

// The raw tone of a voice, one sample at a time.
class Oscillator {
 public:
  Oscillator(Wave wave, float frequency, float phase);
  float Next(float frequency);

 private:
  Wave wave_;
  float phase_;  // cycles, 0..1
  Noise noise_;
  PluckedString string_;
};

}  // namespace sound
