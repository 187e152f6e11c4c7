#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// Schedules the device's local notifications.
class PushNotificationsManager final : public Component, public Single<PushNotificationsManager> {
 public:
  // Schedules them all again from the player's state.
  static void UpdateNotificationsStatus();
};
