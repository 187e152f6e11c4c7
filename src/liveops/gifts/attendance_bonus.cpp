/*
 * Reads the bonus node into an `AttendanceBonus` and writes one back as a partial update, leaving
 * the reward's own fields to `Content` in both directions.
 */
#include "liveops/gifts/attendance_bonus.h"

#include "platform/database/database_value.h"

namespace InGameRewards {

AttendanceBonus::AttendanceBonus(std::string caption, int requiredVersion)
    : CaptionKey(std::move(caption)), RequiredGameVersion(requiredVersion) {}

std::optional<AttendanceBonus> AttendanceBonus::Read(const DatabaseValue& node, std::optional<int> build) {
  const int version = node.Int("AppVersion");
  // With build 120, a node for 121 stops here, before its caption or content could throw; without
  // a build nothing is filtered.
  if (build && version > *build) return std::nullopt;
  AttendanceBonus bonus(node.Text("Caption"), version);
  bonus.SetContent(PlayerRewards::Reward::Content::Read(node));
  return bonus;
}

DatabaseChanges AttendanceBonus::GetSaveData() const {
  // The controller recognises the bonus among the global gifts by this "Attendance" key, on a node
  // without an "Id".
  DatabaseChanges changes{{"Caption", CaptionKey}, {"AppVersion", RequiredGameVersion}, {"Attendance", 1}};
  RewardContent.Write(changes);
  return changes;
}

}  // namespace InGameRewards
