#include "services/push_notifications_manager.h"

void PushNotificationsManager::UpdateNotificationsStatus() {
  // TODO(unbuilt)
}
