#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/record.h"
#include "engine/audio/sound.h"
#include "engine/render/picture.h"

class Boss;
class Node;

// How a creature looks and carries itself. Lengths are world units.
struct Creature {
  Picture picture;
  // Of the bits that it bursts into.
  Color color;
  // The road that one step covers, and how high the step lifts it.
  float stride = 0.3f;
  float hop = 0.04f;
  // The share of its height that it loses as it lands, and the degrees by which it rocks from foot to foot.
  float squash = 0.06f;
  float rock = 0;
  // How far above the road it floats.
  float hover = 0;

  void Validate() const;

  RECORD(Creature, picture, color, stride, hop, squash, rock, hover)
};

// The monsters of one place.
struct MonsterFamily {
  Creature small, normal, big;

  RECORD(MonsterFamily, small, normal, big)
};

// One kind of boss: what the banners and the roulette show of it, and the timing of its spell in seconds.
struct BossTemplate {
  enum class Kind { Icy, MoreLess, Poison, Swaper };
  BOOST_DESCRIBE_NESTED_ENUM(Kind, Icy, MoreLess, Poison, Swaper)

  // Creates a boss of this kind, which still needs its wave and its start.
  Boss& Spawn(Node& parent) const;
  // Translated.
  std::string BossName() const;

  Kind kind = Kind::Icy;
  Creature creature;
  std::string nameKey;
  // Square figures without a frame, for a small badge and for the roulette.
  Picture BossLogo;
  Picture BossPanel;
  float _initCastDelay = 0;
  // 0 for a boss that never casts.
  float _cooldown = 0;
  float CastEffectDuration = 0;
  Sound sound;

  RECORD(BossTemplate, kind, creature, nameKey, BossLogo, BossPanel, _initCastDelay, _cooldown, CastEffectDuration,
         sound)
};

// Everything that walks, from assets/data/units.json.
struct UnitTemplates {
  // The roulette shows the chosen boss among three others.
  static constexpr std::size_t kFewestBosses = 4;

  static const UnitTemplates& Get();
  // An unknown one throws.
  const MonsterFamily& Family(std::string_view name) const;

  void Validate() const;

  std::map<std::string, MonsterFamily> families;
  Creature mummy, werewolf, zombie;
  std::vector<BossTemplate> bosses;

  RECORD(UnitTemplates, families, mummy, werewolf, zombie, bosses)
};
