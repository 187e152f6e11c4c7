#pragma once

#include <optional>

#include "core/date_time.h"

namespace MainPlayerData {

// Decides when the player may be asked to rate the game: from the second day after the first win, and never again
// once they have.
class RateAppData {
 public:
  static constexpr int WindowShowDelayInDays = 2;

  // `interval` is the number of PVP wins between two prompts; under 1 it counts as 1.
  explicit RateAppData(int interval) : RateAppData(std::nullopt, false, 0, interval) {}
  RateAppData(std::optional<DateTime> firstMatchWinDate, bool appRated, int winsSinceShown, int interval);

  void MatchWon();
  bool CanShowWindow() const;
  void WindowShown() { WindowShownSinceLastWin = 0; }
  void RateSent() { AppRated = true; }

  std::optional<DateTime> FirstMatchWinDate;  // Local time.
  bool AppRated;
  int WindowShownSinceLastWin;  // Wins since the prompt was last shown.

 private:
  int _interval;
};

}  // namespace MainPlayerData
