/*
 * Builds one definition object for each enumerator of CardType and HeroType, fills it from a JSON
 * asset and checks it, then loads a balance table for each game mode. The enumerator's name gives
 * the asset path and its value picks the class. Results are appended in enumerator order, which
 * lets the header's lookups index the vectors by enum value.
 */
#include "gamedata/definitions.h"

#include <fmt/format.h>

#include <cctype>

#include "core/json.h"
#include "gamedata/balance_data.h"
#include "gamedata/card_kind.h"
#include "gamedata/hero_kinds.h"

namespace {

DefinitionClass<Hero> ClassOf(HeroType type) {
  using Class = DefinitionClass<Hero>;
  switch (type) {
    case HeroType::QUEEN: return Class::Of<QueenHero>();
    case HeroType::KING: return Class::Of<KingHero>();
    case HeroType::EXPLODER: return Class::Of<ExploderHero>();
    case HeroType::DRUID: return Class::Of<DruidHero>();
    case HeroType::WEREWOLF: return Class::Of<WolfHero>();
    case HeroType::BERSERK: return Class::Of<BerserkHero>();
    case HeroType::VIKING: return Class::Of<VikingHero>();
    case HeroType::SHAMAN: return Class::Of<ShamanHero>();
    case HeroType::BANDIT: return Class::Of<BanditHero>();
    case HeroType::GENIE: return Class::Of<GenieHero>();
  }
  // An enumerator without a case ends up here while the Definitions constructor runs, since that
  // loads every hero kind.
  throw std::logic_error("A hero type without a class");
}

DefinitionClass<Card> ClassOf(CardType type) { return CardKinds::ClassesOf(type).definition; }

// The asset of OGRE_AXE in "cards" is "cards/ogre_axe".
std::string AssetOf(std::string_view folder, const Enumerator& kind) {
  std::string asset = fmt::format("{}/{}", folder, kind.name);
  for (char& letter : asset) letter = static_cast<char>(std::tolower(letter));
  return asset;
}

template <class Base, class Type>
std::vector<std::unique_ptr<const Base>> LoadEveryKind(std::string_view folder) {
  std::vector<std::unique_ptr<const Base>> all;
  for (const Enumerator& kind : EnumeratorsOf(Type())) {
    const auto type = static_cast<Type>(kind.value);
    const std::string asset = AssetOf(folder, kind);
    const DefinitionClass<Base> ownClass = ClassOf(type);
    std::unique_ptr<Base> definition = ownClass.create();
    // The cast yields the address of the whole derived object, which is what ownClass.type()
    // describes; a Base pointer need not hold that address.
    ReadAsset(asset, ownClass.type(), dynamic_cast<void*>(definition.get()));
    try {
      // Catches a file with another kind's content: heroes/queen.json holding KING fails with
      // _type: expected "QUEEN", and the handler puts the path in front.
      Require(definition->Type() == type, fmt::format("_type: expected \"{}\"", kind.name));
      definition->Check(ownClass.type());
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("assets/data/{}.json: {}", asset, error.what()));
    }
    all.push_back(std::move(definition));
  }
  return all;
}

}  // namespace

Definitions::Definitions()
    : cards_(LoadEveryKind<Card, CardType>("cards")), heroes_(LoadEveryKind<Hero, HeroType>("heroes")) {
  for (const Enumerator& mode : EnumeratorsOf(GameModeType())) {
    balances_.push_back(std::make_unique<BalanceData>(LoadAsset<BalanceData>(AssetOf("balance", mode))));
  }
}

// Defined here because the header only forward-declares the classes, and unique_ptr cannot delete
// an incomplete type.
Definitions::~Definitions() = default;
