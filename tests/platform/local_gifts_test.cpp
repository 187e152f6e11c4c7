#include "platform/database/database_reference.h"
#include "platform/platform_test.h"

namespace {

class LocalGiftsTest : public PlatformTest {
 protected:
  LocalGiftsTest() {
    options.seedsAttendanceBonus = true;
    Restart();
  }

  DatabaseValue Bonus() {
    const DatabaseReference node = DatabaseReference(platform->database).Child("global_rewards/AttendanceBonus");
    return *Await<Result<DatabaseValue>>([&](auto answer) { node.Get(answer); });
  }
  void SetBonus(DatabaseValue value) {
    DatabaseReference(platform->database).Child("global_rewards/AttendanceBonus").Set(std::move(value));
    Frames();
  }
};

TEST_F(LocalGiftsTest, ANewBackendFileHasTheBonusOnceAndKeepsWhatTheOperatorsDoWithIt) {
  const DatabaseValue seeded = Bonus();
  EXPECT_EQ(seeded.Int("Attendance"), 1);
  EXPECT_EQ(std::tuple(seeded.Text("Caption"), seeded.Text("Content/Type")),
            std::tuple("Attendance_Bonus_Caption_Key", "CHEST"));

  SetBonus(DatabaseValue());
  Restart();
  EXPECT_FALSE(Bonus().Exists()) << "A bonus that was removed stays removed";

  SetBonus(DatabaseValue::FromJson(R"({"Attendance": 1, "Caption": "Mine"})"));
  Restart();
  EXPECT_EQ(Bonus().Text("Caption"), "Mine");
}

}  // namespace
