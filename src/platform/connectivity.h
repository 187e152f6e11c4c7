#pragma once

#include "platform/answer.h"

// Finds out whether the device can reach the internet.
class Connectivity {
 public:
  virtual ~Connectivity() = default;

  // One request to the probe address. No connection and an HTTP error status both answer false.
  virtual void Probe(Answer<bool> answer) = 0;
};
