/*
 * Checks that the attendance bonus is seeded into a backend file once and then belongs to whoever
 * edits the database. Each test changes the node, restarts the platform on the same file, and
 * looks at what the seeding left.
 */
#include "platform/database/database_reference.h"
#include "platform/platform_test.h"

namespace {

class LocalGiftsTest : public PlatformTest {
 protected:
  LocalGiftsTest() { Seed(); }

  void Seed() {
    options.seedsAttendanceBonus = true;
    Restart();
  }
  DatabaseValue Read(std::string_view path) {
    const DatabaseReference node = DatabaseReference(platform->database).Child(std::string(path));
    return *Await<Result<DatabaseValue>>([&](auto answer) { node.Get(answer); });
  }
  DatabaseValue Bonus() { return Read("global_rewards/AttendanceBonus"); }
  // No answer is awaited here, so the frames let the write go through before a caller restarts the
  // platform.
  void Set(std::string_view path, DatabaseValue value) {
    DatabaseReference(platform->database).Child(std::string(path)).Set(std::move(value));
    Frames();
  }
  void SetBonus(DatabaseValue value) { Set("global_rewards/AttendanceBonus", std::move(value)); }
};

// A file from before the seeds were remembered by name, which noted its bonus in a node of its own.
class LocalGiftsOnAnOlderFileTest : public LocalGiftsTest {
 protected:
  // The base constructor has already seeded backend.sqlite. A new file with seeding off gives a
  // database with neither bonus nor seed record, to which the test adds the old note before it
  // calls Seed.
  LocalGiftsOnAnOlderFileTest() {
    options.backendFile = folder.Path() / "older.sqlite";
    options.seedsAttendanceBonus = false;
    Restart();
  }
};

TEST_F(LocalGiftsTest, ANewBackendFileHasTheBonusOnceAndKeepsWhatTheOperatorsDoWithIt) {
  const DatabaseValue seeded = Bonus();
  EXPECT_EQ(seeded.Int("Attendance"), 1);
  EXPECT_EQ(std::tuple(seeded.Text("Caption"), seeded.Text("Content/Type")),
            std::tuple("Attendance_Bonus_Caption_Key", "CHEST"));

  // An empty value removes the node. The seeding must therefore remember its work apart from the
  // bonus itself.
  SetBonus(DatabaseValue());
  Restart();
  EXPECT_FALSE(Bonus().Exists()) << "A bonus that was removed stays removed";

  SetBonus(DatabaseValue::FromJson(R"({"Attendance": 1, "Caption": "Mine"})"));
  Restart();
  EXPECT_EQ(Bonus().Text("Caption"), "Mine");
}

TEST_F(LocalGiftsOnAnOlderFileTest, AFileThatHadItsBonusGetsItNoMoreAndLosesItsOldNote) {
  Set("stand_in/attendance_bonus_seeded", 1);
  Seed();
  EXPECT_FALSE(Bonus().Exists()) << "Its operators had removed it";
  EXPECT_FALSE(Read("stand_in").Exists());
  // With the old note gone, a further restart must still leave this bonus alone.
  SetBonus(DatabaseValue::FromJson(R"({"Attendance": 1, "Caption": "Mine"})"));
  Restart();
  EXPECT_EQ(Bonus().Text("Caption"), "Mine");
}

}  // namespace
