#pragma once

#include "platform/connectivity.h"
#include "platform/local/stand_in.h"
#include "platform/local/worker.h"

// Fetches the probe address with a real HTTP GET. Without an address the device is online unless it is made to fail.
class LocalConnectivity final : public Connectivity, public StandIn {
 public:
  // Throws when the address is neither empty nor an http or https address.
  explicit LocalConnectivity(std::string address);

  void Probe(Answer<bool> answer) override;

  void WaitUntilIdle() { worker_.WaitUntilIdle(); }
  void SendAnswers() { worker_.SendAnswers(); }

 private:
  std::string address_;
  Worker worker_;
};
