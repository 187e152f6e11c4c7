#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/card_type.h"
#include "gamedata/game_mode_type.h"
#include "gamedata/hero_type.h"

class HeadlessRun;
class Monster;
class FieldSide;

// Leads a headless run into matches and out of them, without the fight page and the search.

// "pvp", "pve", "rogue" or "equality"; anything else throws.
GameModeType ParseMode(std::string_view name);
// By the names of `CardType`. A kind that does not exist throws.
std::vector<CardType> ParseDeck(const std::vector<std::string>& names);

// Runs frames until the start-up is over and the menu is free, so that nothing opens over a match.
void WaitForMenu(HeadlessRun& run);
// Closes whatever windows the menu offers, as a player who only wants to play: the change of rank, a chest that is
// due, a promotion, the rating prompt, the daily rewards... Each by its close button, or by its confirmation where it
// has none. Throws when they do not end.
void DeclineWindows(HeadlessRun& run);
// Presses through the chest screen as a player would, 40 presses at most, until it has gone.
void TapThroughChestScreen(HeadlessRun& run);
// An ordinary match with the player's deck, which pays its rewards. It returns as the intro begins.
void StartMatch(HeadlessRun& run, GameModeType mode);
// Leaves the end screen by its button, and runs frames until the field is cleared.
void LeaveEndScreen(HeadlessRun& run);

// A match that leaves the player's state alone, and in which by default nothing happens unless it is made to.
struct TestMatch {
  struct Participant {
    std::vector<CardType> cards{CardType::FIRE, CardType::LIGHTNING, CardType::WIND, CardType::POISON, CardType::ICE};
    HeroType hero = HeroType::QUEEN;
    // Of the cards and the hero in the collection; 0 is the start level of each one's rarity.
    int level = 0;
  };

  GameModeType mode = GameModeType::PVP;
  Participant player;
  Participant enemy;
  bool hasAI = false;
  // Without waves the first one stays open, and has only the units that are added to it.
  bool hasWaves = false;
  // Whether the arena strikes a card of each side at intervals, in PVP.
  bool hasStrikes = false;
  // In percent, for both decks. At 100 a critical hit does plain damage, so damage is the same on every run.
  float criticalDamage = 100;
};

// Returns when the intro is over and the match takes input.
void StartTestMatch(HeadlessRun& run, const TestMatch& match);
// Adds a normal monster to the side's wave. It sets out from the spawn point.
Monster& AddMonster(FieldSide& side, float health);
