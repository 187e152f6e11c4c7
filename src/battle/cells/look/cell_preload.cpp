/*
 * Fills the raster cache with a fixed list of cell pictures and the cards of both participants,
 * and preloads the particle effects by name. The pictures are cached at their own size, the cards
 * at the size CardFace shows them. Game::Player and Game::Enemy must exist with their cards filled
 * in before the call, since both are read without a check.
 */
#include "battle/cells/look/cell_preload.h"

#include "battle/cells/look/card_face.h"
#include "battle/game.h"
#include "battle/player.h"
#include "engine/particles/particles.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "shell/theme.h"

namespace {

// None of these is shown larger than it was drawn.
constexpr std::array kPictures{"field/level_diamond",
                               "cells/diamond_cover",
                               "cells/card_shape",
                               "cells/card_back",
                               "cells/card_shine",
                               "cells/ice",
                               "cells/web",
                               "cells/web_ball",
                               "cells/hypnosis",
                               "cells/power_up",
                               "cells/pip_lit",
                               "cells/rift",
                               "cells/blast_area",
                               "cells/mark_shaman",
                               "cells/mark_chronos",
                               "cells/mark_witch",
                               "cells/mark_mutation_speed",
                               "cells/mark_mutation_damage",
                               "cells/mark_mutation_both",
                               "ui/pill",
                               Theme::kBuyButton,
                               Theme::kIdleButton};

// These names repeat the strings used where the effects are played, so a renamed effect has to
// change in both places.
constexpr std::array kEffects{
    "common/pop",         "common/explosion",       "cells/cast_press",      "cells/card_trail",
    "cells/merge_rays",   "cells/power_up_ring",    "cells/power_up_sparks", "cells/hand_upgrade",
    "cells/poison",       "cells/poison_explosion", "cells/crit_aura",       "cells/speed_aura",
    "cells/crit_buffed",  "cells/speed_buffed",     "cells/call_circle",     "cells/call_motes",
    "cells/monster_call", "cells/blast_embers"};

}  // namespace

void PreloadCellPictures() {
  // Without a raster cache the whole preload is skipped, the particle effects included.
  if (!RasterCache::Instance) return;
  for (const Picture picture : kPictures) RasterCache::Preload(picture, picture.Size());
  for (const char* effect : kEffects) Particles::Preload(effect);
  for (const Player* participant : {Game::Player, Game::Enemy}) {
    for (const GameCardData& card : participant->Cards) {
      // The size is taken from CardFace and converted from world units to canvas units, so a
      // change to kPictureSize carries over to the cached pictures.
      RasterCache::Preload(card.Definition().Sprite(), WorldLayer::ToCanvas(Vec2(CardFace::kPictureSize)));
    }
  }
}
