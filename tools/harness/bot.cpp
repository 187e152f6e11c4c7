/*
 * Plays the player's side of a match on a countdown. Each time it runs out, OnUpdate tries one
 * move: it picks a buff if that window is open, otherwise casts the hero's spell, and failing that
 * spends mana. Spend weighs a new card against the best power-up by diamonds gained per mana, and
 * merges when the field is full. The countdown is the only state kept between moves; the battle is
 * read anew each time.
 */
#include "harness/bot.h"

#include <optional>

#include "battle/cells/cell.h"
#include "battle/cells/hand_card.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/units/wave_unit.h"
#include "core/time.h"
#include "engine/scene/scene.h"
#include "gamedata/hero_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/buffs/buffs_controller.h"

namespace {

constexpr float kSecondsPerMove = 0.6f;
// What a power-up adds to each diamond of its kind, roughly; a cast adds one whole diamond.
constexpr float kPowerUpGain = 0.4f;
constexpr std::size_t kCrowd = 5;
constexpr float kDangerDistance = 3;  // From the road's end, in world units.

struct Merge {
  Cell* from;
  Cell* into;
};

// Merging gives up diamonds, the fewest at the lowest level.
std::optional<Merge> FindLowestMerge(const FieldSide& side) {
  if (!TutorialController::CanMergeCards) return std::nullopt;
  std::optional<Merge> lowest;
  const FieldSide::CellList cells = side.GetCellsWithCards();
  for (Cell* from : cells) {
    for (Cell* into : cells) {
      // Once a pair is held, a cell of the same or a higher level cannot improve on it. With a
      // pair at level 2, a cell at level 3 is passed over and one at level 1 is still tried. On a
      // tie the first pair found stays.
      if (lowest && lowest->from->FieldLevel <= from->FieldLevel) break;
      if (from->CanMergeWithCell(*into)) lowest = {from, into};
    }
  }
  return lowest;
}

// Any one of three signs is enough: a boss in front, a front unit near the end of the road, or a
// crowd. Without a front unit the answer is no, and the others are not looked at.
bool IsInDanger(const FieldSide& side) {
  const WaveUnit* const front = side.GetFrontUnit();
  if (!front) return false;
  return front->IsBoss() || glm::distance(front->WorldPosition(), side.Waypoints().back()) < kDangerDistance ||
         side.GetUnitsOrder().size() >= kCrowd;
}

}  // namespace

void Bot::SetPlaying(bool isPlaying) {
  // A call with false also makes the bot when there is none, then disables it. The scene has to
  // exist by then.
  if (!Instance) Scene::Instance->Root().Add().Attach<Bot>();
  Instance->SetEnabled(isPlaying);
}

bool Bot::IsPlaying() { return Instance && Instance->IsEnabled(); }

void Bot::OnUpdate() {
  // Until the match starts the countdown is held at its full length, so the first move comes 0.6
  // seconds into the match. It is also refilled before the checks below, so a move that they turn
  // away waits a whole interval for the next try.
  secondsToNextMove_ = Game::GameStarted ? secondsToNextMove_ - Time::Delta() : kSecondsPerMove;
  if (secondsToNextMove_ > 0) return;
  secondsToNextMove_ = kSecondsPerMove;

  if (BuffSystem::BuffsController::IsChooseWindowOpen()) return PickBuff();
  if (!Game::InputsEnabled || (Game::IsFrozen && !TutorialController::IsActive)) return;
  FieldSide& side = *Game::GameField->PlayerSide;
  if (!TryCastSpell(side)) Spend(side);
}

void Bot::PickBuff() {
  auto& buffs = *BuffSystem::BuffsController::Instance;
  // Taking the first buff keeps the choice free of chance. The offer must not be empty.
  buffs.OnBuffPicked(buffs.Offer().front());
}

bool Bot::TryCastSpell(FieldSide& side) {
  GameHero& hero = *side.Hero;
  if (!hero.AbilityReady() || !TutorialController::CanUseHeroSpell) return false;
  const bool isAlwaysUseful = hero.Type == HeroType::SHAMAN || hero.Type == HeroType::BANDIT;
  const bool isUseful = hero.Type == HeroType::DRUID ? hero.Health < hero.CurrentHero->Hero.Health() : IsInDanger(side);
  if (!isAlwaysUseful && !isUseful) return false;

  hero.Click();
  // The genie's click is followed by a choice of wish, which the bot makes itself.
  if (hero.Type == HeroType::GENIE) hero.UseGenieSpell(GameHero::kDamageWish);
  return true;
}

void Bot::Spend(FieldSide& side) {
  const Player& player = *Game::Player;
  const bool hasRoom = !side.GetEmptyCells().empty();
  const std::optional<Merge> merge = hasRoom ? std::nullopt : FindLowestMerge(side);
  // Zero when the field is full and nothing can merge, so that any power-up with some worth wins.
  // The cost is held to at least 1 to keep the division defined.
  const float castWorth = hasRoom || merge ? 1 / static_cast<float>(std::max(player.GetCardManaCost(), 1)) : 0;

  if (const PowerUp powerUp = BestPowerUp(side); powerUp.worth > castWorth) {
    // If the better power-up is still too dear, the move ends here without a cast, and the mana is
    // saved for it.
    if (player.Energy >= powerUp.slot->Card->GameLevelUpCost()) powerUp.slot->Click();
  } else if (player.CanCastCard()) {
    if (hasRoom) Game::PlayerCastsCard();
    // There is a merge only when there was no room, so one move never does both. The cell it frees
    // is used by a later move.
    if (merge) merge->from->MergeWithCell(*merge->into, /*flyAnimation=*/true);
  }
}

Bot::PowerUp Bot::BestPowerUp(const FieldSide& side) {
  PowerUp best;
  for (HandCard* slot : side.Hand()) {
    if (!slot->IsActive() || !slot->Card->CanUpgradeGameLevel()) continue;
    int diamonds = 0;
    for (const Cell* cell : side.Cells()) diamonds += cell->Holds(slot->Card->Type()) ? cell->FieldLevel : 0;
    // Diamonds at levels 3 and 2 with an upgrade cost of 100 give 0.4 * 5 / 100 = 0.02. A cast at
    // 50 mana is worth the same 0.02, and Spend then prefers the cast.
    const float worth = kPowerUpGain * static_cast<float>(diamonds) / static_cast<float>(slot->Card->GameLevelUpCost());
    // A card with no diamonds on the field has worth 0 and is not taken. The slot is therefore set
    // whenever the worth is above 0, which Spend relies on when it uses the slot unchecked.
    if (worth > best.worth) best = {slot, worth};
  }
  return best;
}
