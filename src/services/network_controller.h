#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// Watches whether the device can reach the internet. An outage that outlasts its grace period brings up a message; if
// it also outlasts the deadline that confirming the message starts, the running match is lost.
class NetworkController final : public Component, public Single<NetworkController> {
 public:
  // What the last probe found; false until the first has finished.
  static bool IsConnected() { return Instance && Instance->isConnected_; }

 private:
  static constexpr float checkTimeout = 7;  // Seconds from the end of one probe to the next.

  void OnStart() override { Probe(); }
  void Probe();
  Routine OnProbed(bool isConnected);

  void StartDisconnectionTimeout();
  void ResetTimeout() { timeouter.Stop(); }
  void OnDisconnectTimeout();
  void StartReconnectionTimeout();
  void OnReconnectionFailed();
  Routine IfStillOfflineAfter(int seconds, void (NetworkController::*consequence)());

  bool isConnected_ = false;
  RoutineHandle timeouter;
  RoutineHandle reconnector;
};
