#include "modifiers/locations/random_effects.h"

#include "core/json.h"

namespace {

struct Strikes {
  std::map<Location::StrikeKind, Location::AimEffectData> strikes;

  void Validate() const {
    Require(strikes.size() == EnumeratorsOf(Location::StrikeKind()).size(), "strikes: one of the kinds is missing");
  }
  RECORD(Strikes, strikes)
};

}  // namespace

RandomEffects::RandomEffects() {
  LocationData::Get();  // A broken list of locations stops the start, not the first match.
  for (const auto& [kind, data] : LoadAsset<Strikes>("strikes").strikes)
    effects_[kind] = &Add<Location::AimEffect>(data);
}
