/*
 * Loads the list of locations once, on first use, and holds the checks that let other code index
 * it without testing.
 */
#include "modifiers/locations/location_data.h"

#include <algorithm>

#include "battle/units/unit_templates.h"
#include "core/json.h"

void Location::LocationInfo::Validate() const {
  Require(portal && podium, "a location needs a portal and a podium");
  for (const auto* families : {&playerMonsters, &enemyMonsters}) {
    Require(!families->empty(), "each side needs a family of monsters");
    // The family returned is dropped; the call is there for the lookup alone.
    for (const std::string& family : *families) UnitTemplates::Get().Family(family);
  }
}

const LocationData& LocationData::Get() {
  static const auto data = LoadAsset<LocationData>("locations");
  return data;
}

void LocationData::Validate() const {
  Require(!Locations.empty(), "Locations: a field needs a location");
  // LocationController divides wave numbers by these periods, so zero is ruled out even for modes
  // that never change place.
  Require(std::min({LocationChangePeriodPVP, LocationChangePeriodPVE, LocationChangePeriodSolo}) >= 1,
          "every period must be at least 1");
  for (const int id : {pvpTutorialLocationId, pveTutorialLocationId, rogueLikeTutorialLocationId}) {
    Require(0 <= id && id < std::ssize(Locations), "a tutorial's location is not in the list");
  }
}
