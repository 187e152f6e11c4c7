/*
 * Checks settings by walking the record description on a copy of the object. Int32 fields must be
 * zero or more, except the three rating losses, which must be zero or less.
 */
#include "gamedata/player/player_data_values.h"

#include <fmt/format.h>

std::string_view PlayerDataValues::GameVersion() { return MERGEHOLD_VERSION; }

void PlayerDataValues::Validate() const {
  // The description lists every field, so a new setting is checked without being named here.
  PlayerDataValues values = *this;
  for (const TypeInfo::Field& field : TypeOf<PlayerDataValues>().fields) {
    if (field.type().kind != TypeInfo::Kind::Int32) continue;
    const int* number = static_cast<const int*>(field.in(&values));
    // Field addresses lie inside the copy, so pointer equality picks out the losses: -30 passes
    // here, 30 does not.
    const bool isLoss = number == &values.basePointsForLose || number == &values.pointsForLoseToHigherRank ||
                        number == &values.pointsForLoseToLowerRank;
    Require(isLoss ? *number <= 0 : *number >= 0,
            fmt::format("{} must not be {}", field.name, isLoss ? "positive" : "negative"));
  }
  Require(GameWithEmotionsChance <= 100, "GameWithEmotionsChance is a percentage");
}
