// The JSON files that the game keeps beside its saves, read as a start reads them: the preferences, and the
// notifications that the stand-in remembers. What the game then writes must read back.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "core/clock.h"
#include "core/files.h"
#include "core/log.h"
#include "core/preferences.h"
#include "fuzz/small_stack.h"
#include "harness/temporary_folder.h"
#include "platform/local/local_notifications.h"

namespace {

// The folder is a function static: it is made at the first input and kept for the whole process,
// so each input overwrites the same two files.
const std::filesystem::path& Folder() {
  static const TemporaryFolder folder;
  return folder.Path();
}

void ReadPreferences(std::string_view content) {
  const std::filesystem::path file = Folder() / "preferences.json";
  WriteFileAtomically(file, content);
  {
    // This scope ends the first object before another is built on the same file, so the 7 checked
    // below is asked of an object that has read the file afresh.
    Preferences preferences(file);
    (void)Preferences::GetInt("Music", 1);
    (void)Preferences::GetString("Language");
    Preferences::SetInt("Music", 7);
  }
  Preferences again(file);
  if (Preferences::GetInt("Music") != 7) std::abort();
}

// Nothing is compared here. An exception that leaves the small-stack thread ends the process, so
// any content has to pass through all of these calls without a throw.
void ReadNotifications(std::string_view content) {
  const std::filesystem::path file = Folder() / "notifications.json";
  WriteFileAtomically(file, content);
  LocalNotifications notifications(file, "");
  notifications.RegisterChannel({"main"});
  (void)notifications.StatusOf(1);
  notifications.Update();
  (void)notifications.Send({.title = "Again", .fireTime = DateTime::Now().AddHours(1)}, "main");
  notifications.ClearDisplayed();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Static, so that the clock outlives this call and serves every input, each starting from a
  // fixed date rather than the real one.
  static const SimulatedClock clock(*DateTime::Parse("2027-01-15T12:00:00"));
  return 0;
}

namespace {

int ReadOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const LogCapture quiet;
  ReadPreferences(input);
  ReadNotifications(input);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OnSmallStack([&] { ReadOneInput(data, size); });
  return 0;
}
