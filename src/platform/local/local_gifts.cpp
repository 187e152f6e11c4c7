#include "platform/local/local_gifts.h"

#include "core/files.h"
#include "core/log.h"
#include "platform/local/local_database.h"

namespace {

constexpr const char* kBonusNode = "global_rewards/AttendanceBonus";
// Where older backend files noted that they had had their bonus, before the file remembered its seeds by name.
constexpr const char* kOlderNote = "stand_in/attendance_bonus_seeded";

}  // namespace

LocalGifts::LocalGifts(const std::filesystem::path& bonusFile) {
  try {
    bonus_ = DatabaseValue::FromJson(ReadFile(bonusFile));
  } catch (const std::exception& error) {
    Log::Error("[Backend] No attendance bonus: {}", error.what());
  }
}

void LocalGifts::Install(LocalDatabase& database) const {
  if (!bonus_.Exists()) return;
  database.AddSeed("attendance_bonus", [bonus = bonus_](ServerTransaction& tree) {
    const bool hadItsBonus = tree.Read(kOlderNote).Exists();
    tree.Set(kOlderNote, DatabaseValue());
    if (!hadItsBonus && !tree.Read(kBonusNode).Exists()) tree.Set(kBonusNode, bonus);
  });
}
