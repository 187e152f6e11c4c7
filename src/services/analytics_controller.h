#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// The one sender of usage events. Sending is never awaited and never fails.
class AnalyticsController final : public Component, public Single<AnalyticsController> {
 public:
  static void OnPVPGameStart();
  static void OnPVEGameStart();
  static void OnRLGameStart();
  static void OnEqualityGameStart();

  static void OnPVPWin();
  static void OnPVPLoss();
  static void OnPVELoss();
  static void OnRogueLikeLoss();
  static void OnEqualityLoss();

  static void OnPVPWaveCompleted();
  static void OnPVEWaveCompleted();

  static void OnVipCoopBought();
  static void OnVipSoloBought();
  static void OnNoAdsBought();
  static void OnX2GoldBought();
};
