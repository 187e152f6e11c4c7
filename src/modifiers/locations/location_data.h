#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"

namespace Location {

BOOST_DEFINE_ENUM_CLASS(StrikeKind, Forest, Graveyard, Volcano, OrOr)

// One place where matches are fought.
struct LocationInfo {
  // The scenery is the picture "arenas/<name>_<mode>".
  std::string name;
  // The two ends of every road.
  Picture portal;
  Picture podium;
  // Families of assets/data/units.json.
  std::vector<std::string> playerMonsters;
  std::vector<std::string> enemyMonsters;
  // Strikes in PVP.
  std::optional<StrikeKind> effect;

  void Validate() const;
  RECORD(LocationInfo, name, portal, podium, playerMonsters, enemyMonsters, effect)
};

}  // namespace Location

// The places, and after how many waves each mode moves on to the next one. "Solo" is both modes without an opponent.
struct LocationData {
  static const LocationData& Get();

  std::vector<Location::LocationInfo> Locations;

  bool ChangeLocationsInPVP = false;
  int LocationChangePeriodPVP = 1;
  bool ChangeLocationsInPVE = false;
  int LocationChangePeriodPVE = 1;
  bool ChangeLocationsInSolo = false;
  int LocationChangePeriodSolo = 1;

  int pvpTutorialLocationId = 0;
  int pveTutorialLocationId = 0;
  int rogueLikeTutorialLocationId = 0;

  void Validate() const;
  RECORD(LocationData, Locations, ChangeLocationsInPVP, LocationChangePeriodPVP, ChangeLocationsInPVE,
         LocationChangePeriodPVE, ChangeLocationsInSolo, LocationChangePeriodSolo, pvpTutorialLocationId,
         pveTutorialLocationId, rogueLikeTutorialLocationId)
};
