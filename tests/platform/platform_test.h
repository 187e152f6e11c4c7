#pragma once

#include <gmock/gmock.h>

#include "core/clock.h"
#include "core/failure.h"
#include "harness/temporary_folder.h"
#include "platform/platform.h"
#include "platform/platform_options.h"

// The stand-ins without an engine, on a device that can be restarted.
class PlatformTest : public testing::Test, public Owner {
 protected:
  PlatformTest() { Restart(); }
  ~PlatformTest() override {
    MainThread::DropPosted();
    EXPECT_THAT(Failures::Take(), testing::IsEmpty());
  }

  void Restart() {
    platform.reset();
    platform.emplace(options);
  }

  // Enough for any answer to arrive.
  void Frames(int count = 4) {
    for (int i = 0; i < count; ++i) {
      platform->Update();
      MainThread::RunPosted();
    }
  }

  template <class T>
  Answer<T> Into(std::optional<T>& slot) {
    return {*this, [&slot](const T& value) { slot = value; }};
  }

  // The answer to the request that `ask` makes, which must not have come inside the call.
  template <class T, class Ask>
  T Await(Ask ask) {
    std::optional<T> answer;
    ask(Into(answer));
    MainThread::RunPosted();
    EXPECT_FALSE(answer.has_value());
    Frames();
    return answer.value();
  }

  SimulatedClock clock{*DateTime::Parse("2027-01-15T12:00:00")};
  TemporaryFolder folder;
  // The database as the tests leave it, without the seasons of the pass, the attendance bonus or the live events.
  PlatformOptions options{.dataFolder = folder.Path() / "phone",
                          .backendFile = folder.Path() / "backend.sqlite",
                          .account = "Ann",
                          .announcesSeasons = false,
                          .seedsAttendanceBonus = false,
                          .runsEvents = false};
  std::optional<Platform> platform;
};
