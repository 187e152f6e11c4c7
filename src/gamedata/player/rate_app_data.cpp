/*
 * Keeps the first win's date and a win count, and from these and the PVP total decides if a rating
 * prompt is due.
 */
#include "gamedata/player/rate_app_data.h"

#include "gamedata/player/amounts.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"

namespace MainPlayerData {

// An interval of at least 1 keeps the remainder in CanShowWindow from dividing by zero.
RateAppData::RateAppData(std::optional<DateTime> firstMatchWinDate, bool appRated, int winsSinceShown, int interval)
    : FirstMatchWinDate(firstMatchWinDate),
      AppRated(appRated),
      WindowShownSinceLastWin(std::max(winsSinceShown, 0)),
      _interval(std::max(interval, 1)) {}

void RateAppData::MatchWon() {
  if (AppRated) return;
  if (!FirstMatchWinDate) FirstMatchWinDate = DateTime::Now();
  CountOne(WindowShownSinceLastWin);
}

bool RateAppData::CanShowWindow() const {
  if (AppRated || !FirstMatchWinDate) return false;
  // Counting from the start of the day, a win late on the 1st opens this on the 3rd at midnight.
  if (FirstMatchWinDate->Date().AddDays(WindowShowDelayInDays) > DateTime::Now()) return false;
  return WindowShownSinceLastWin == 0 || PlayerData::Stats->PVPWon % _interval == 0;
}

}  // namespace MainPlayerData
