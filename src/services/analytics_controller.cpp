#include "services/analytics_controller.h"

// TODO(unbuilt): nothing is sent yet.
void AnalyticsController::OnPVPGameStart() {}
void AnalyticsController::OnPVEGameStart() {}
void AnalyticsController::OnRLGameStart() {}
void AnalyticsController::OnEqualityGameStart() {}
void AnalyticsController::OnPVPWin() {}
void AnalyticsController::OnPVPLoss() {}
void AnalyticsController::OnPVELoss() {}
void AnalyticsController::OnRogueLikeLoss() {}
void AnalyticsController::OnEqualityLoss() {}
void AnalyticsController::OnPVPWaveCompleted() {}
void AnalyticsController::OnPVEWaveCompleted() {}
void AnalyticsController::OnVipCoopBought() {}
void AnalyticsController::OnVipSoloBought() {}
void AnalyticsController::OnNoAdsBought() {}
void AnalyticsController::OnX2GoldBought() {}
