/*
 * Expands one list of kinds into the `CardType` enum, the table of its names and the count, so the
 * three cannot drift apart. `EnumeratorsOf` hands that table to code that works with enums by
 * name. Both helper macros and the list itself are undefined after use.
 */
#pragma once

#include "core/enum_names.h"

// Decks are saved by a card's place in this list, so its order is final: a new kind goes at the end.
// clang-format off
#define FOR_EACH_CARD_TYPE(KIND)                                                                                 \
  KIND(FIRE) KIND(LIGHTNING) KIND(WIND) KIND(POISON) KIND(ICE)                                                   \
  KIND(ARROW) KIND(SCROLL) KIND(BATTLE_BANNER) KIND(OGRE_AXE) KIND(ATTACK_SPEED)                                 \
  KIND(WAR_DEMON) KIND(DEATHCLAW) KIND(FEAR) KIND(NET) KIND(DRAGON)                                              \
  KIND(LASER) KIND(STORM) KIND(POISON_BALL) KIND(BLACK_HOLE) KIND(POISONOUS)                                     \
  KIND(METEOR) KIND(BOOK) KIND(DAO_BLADES) KIND(TELEPORT) KIND(MAGIC_RUNES)                                      \
  KIND(EYE) KIND(MUMMY) KIND(MAGICIAN) KIND(BOMBEO) KIND(TORNADO)                                                \
  KIND(NEW_RANK) KIND(SPROUT) KIND(CROW) KIND(SWARM) KIND(CALL)                                                  \
  KIND(MUSHROOM) KIND(THOR_HAMMER) KIND(MIRROR) KIND(ONSLAUGHT) KIND(MANA_MINING)                                \
  KIND(CROSSBOW) KIND(ARROWS_OF_FURY) KIND(HELM_OF_VENGEANCE) KIND(GOBLIN_MINE) KIND(DWARF)                      \
  KIND(ARTIFACT) KIND(OR_OR) KIND(ELIXIR) KIND(HYPNOSIS) KIND(SWORDS)                                            \
  KIND(RESURRECTION) KIND(CHRONOS) KIND(WITCH) KIND(INVULNERABLE) KIND(FENG_SHUI)                                \
  KIND(CAPITAL) KIND(MUTATION) KIND(WAR_MADNESS) KIND(BLACK_WIDOW) KIND(SABOTAGE)
// clang-format on

#define AS_VALUE(name) name,
// Values follow the list from 0, so `FIRE` is 0 and `SABOTAGE` is 59. Inserting a kind in the
// middle would shift every later value.
enum class CardType { FOR_EACH_CARD_TYPE(AS_VALUE) };
#undef AS_VALUE

// `FIRE` becomes the pair "FIRE" and 0; the name is the spelling in the list, so renaming a kind
// changes its text too.
#define AS_ENUMERATOR(name) Enumerator{#name, static_cast<int>(CardType::name)},
inline constexpr std::array kCardTypeNames{FOR_EACH_CARD_TYPE(AS_ENUMERATOR)};
#undef AS_ENUMERATOR
#undef FOR_EACH_CARD_TYPE

// One above the highest value, and so the size for an array indexed by `CardType`.
inline constexpr int kCardTypeCount = kCardTypeNames.size();

// Only the argument's type matters, as it selects this overload. The span stays valid because the
// table has static storage.
inline std::span<const Enumerator> EnumeratorsOf(CardType) { return kCardTypeNames; }
