#include "gamedata/event_reward.h"

#include <fmt/format.h>

const EventReward EventReward::Nothing;

std::string EventReward::ToString() const {
  return fmt::format("Place: {}. Type: {}. Amount: {}", Place, EnumName(Type), Amount);
}
