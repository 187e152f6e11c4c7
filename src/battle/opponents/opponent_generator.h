#pragma once

#include <memory>
#include <vector>

#include "battle/opponents/matchmaking_balance.h"
#include "gamedata/deck.h"

class Card;
class Hero;
namespace SkillSystem {
class ISkill;
class SkillProgress;
}  // namespace SkillSystem

// Makes up what an opponent or a partner of one rank owns, for the match that is being prepared. An opponent's levels
// come from the rank; a partner's mirror the player's.
class OpponentGenerator {
 public:
  explicit OpponentGenerator(const MatchmakingBalance::RankData& rank) : rank_(rank) {}

  std::shared_ptr<HeroData> DrawHero() const;
  // As many as the player plays.
  Deck::CardList DrawCards(const Hero& hero) const;
  float DrawCrit() const;
  // The whole tree, parents first. The points are split between the root's first two branches.
  std::vector<std::shared_ptr<SkillSystem::SkillProgress>> DrawSkills(const SkillSystem::ISkill& root) const;

  static Deck::CardList TutorialCards();
  // Shares out a sum of levels as a partner's deck does: evenly, with what is left over on the last card.
  static std::vector<int> SpreadLevels(int sum, int count);

 private:
  const Card& DrawCard(const Hero& hero, const Deck::CardList& drawn) const;

  const MatchmakingBalance::RankData& rank_;
};
