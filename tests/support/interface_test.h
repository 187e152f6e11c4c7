#pragma once

#include "harness/inspection.h"
#include "support/match_test.h"

// A match, and what its interface shows.
class InterfaceTest : public MatchTest {
 protected:
  static bool Shows(std::string_view path) { return FindVisible(path).has_value(); }
  static std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }
  static std::string Text(std::string_view path) { return Texts(path).at(0); }

  // An ordinary match, up to the moment at which it is first played.
  void Play(GameModeType mode) {
    ::StartMatch(*this, mode);
    ASSERT_TRUE(WaitUntil(Game::IsPlaying, 15));
  }
};
