#include "platform/local/local_gifts.h"

#include "core/files.h"
#include "core/log.h"
#include "platform/database/server_side.h"

namespace {

constexpr const char* kBonusNode = "global_rewards/AttendanceBonus";
// The stand-in's own note that the file has had its bonus; no game reads it.
constexpr const char* kSeededNote = "stand_in/attendance_bonus_seeded";

}  // namespace

LocalGifts::LocalGifts(const std::filesystem::path& bonusFile) {
  try {
    bonus_ = DatabaseValue::FromJson(ReadFile(bonusFile));
  } catch (const std::exception& error) {
    Log::Error("[Backend] No attendance bonus: {}", error.what());
  }
}

void LocalGifts::Install(ServerSide& server) const {
  if (!bonus_.Exists()) return;
  server.AddRule([bonus = bonus_](ServerTransaction& tree) {
    if (tree.Read(kSeededNote).Exists()) return;
    tree.Set(kSeededNote, 1);
    if (!tree.Read(kBonusNode).Exists()) tree.Set(kBonusNode, bonus);
  });
}
