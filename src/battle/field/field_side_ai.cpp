/*
 * Plays one side with three routines that run at the same time: one casts, upgrades, merges and
 * arranges cards, one decides when the hero casts, and one destroys cards. `Play` stops whatever
 * ran before and starts all three, each with an initial wait. The hero and destroy routines poll
 * their road regions every tenth of a second and finish once a tutorial is active. They share only
 * the side itself, so the board may change during any pause of another routine. For this reason
 * cells are looked up again after waiting.
 */
#include "battle/field/field_side_ai.h"

#include <stdexcept>

#include "battle/cells/cell.h"
#include "battle/cells/destroy/card_destroy_controller.h"
#include "battle/cells/hand_card.h"
#include "battle/emotions_controller.h"
#include "battle/field/card_placement.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_region_detector.h"
#include "battle/player.h"
#include "battle/units/wave_unit.h"
#include "battle/waves/wave.h"
#include "core/random.h"
#include "gamedata/hero_data.h"
#include "gamedata/hero_kinds.h"
#include "menus/tutorial/tutorial_controller.h"

namespace {

// It only casts until it has a number of cards from this range.
constexpr int kLowestMinCardsCount = 3;
// Drawable itself, because `Decide` adds one to the exclusive upper end.
constexpr int kHighestMinCardsCount = 7;
// Weights.
constexpr float kCastCardChance = 0.5f;
// The weights add up to 0.9, not 1, so a cast has 0.5 / 0.9, about 56 percent, and the other two
// about 22 percent each.
constexpr float kLevelUpChance = 0.2f;
constexpr float kMergeChance = 0.2f;
constexpr float kEmotionsChance = 0.06f;
constexpr float kEmotionsRoll = 1.1f;
constexpr int kTries = 3;

constexpr int kAlways = 100;
// With ten looks a second, a spell has about a 65 percent chance to go off within a second of its
// region becoming fit.
constexpr int kSpellChance = 10;  // In percent, at each look.
constexpr int kDruidHealsBelow = 3;
constexpr int kCrowdForGenie = 5;

// In seconds.
constexpr float kFirstMoveDelay = 7;
constexpr float kFirstLookDelay = 6;
// Also the step by which `HasHeldSpell` counts down, so the delay stays in seconds only while
// `UseHero` waits exactly this long between looks.
constexpr float kLookInterval = 0.1f;
constexpr float kIdleInterval = 1;

struct Pause {
  Seconds Draw() const { return Seconds(Random::Rules().Range(shortest, longest)); }

  float shortest;
  float longest;
};
constexpr Pause kWaitingForMana{0.35f, 0.7f};
constexpr Pause kAfterOpeningCast{0.2f, 0.6f};
constexpr Pause kAfterCast{0.3f, 1.1f};
constexpr Pause kAfterPowerUp{0.2f, 1.1f};
constexpr Pause kBeforePlacing{0.4f, 0.7f};
constexpr Pause kAfterBorderMove{0.4f, 0.7f};
constexpr Pause kAfterSwarmMove{0.4f, 1.2f};
constexpr Pause kAfterPlacing{0.3f, 1.8f};
constexpr Pause kBeforeEmote{0.05f, 0.25f};

HeroRegionDetector& AddRegion(Node& parent, const RegionLayout& layout) {
  return parent.Add<HeroRegionDetector>(layout);
}

// The AI plays only on a field laid out with the heroes' regions.
const SideLayout::Regions& RegionsOf(const FieldSide& side) {
  const auto& regions = side.Layout().regions;
  if (!regions) throw std::invalid_argument("the field has no regions for the AI to watch");
  return *regions;
}

// The cast is unchecked: `Kind` must be the hero's real class, which the switch on `hero.Type` in
// `ConsiderSpell` ensures.
template <class Kind>
DelayRange DelayOf(const GameHero& hero) {
  return static_cast<const Kind&>(hero.CurrentHero->Hero).AiDelayRange();
}

}  // namespace

FieldSideAI::FieldSideAI(FieldSide& side)
    : side_(side),
      warMadnessRegion_(AddRegion(*this, RegionsOf(side).warMadness)),
      queenRegion_(AddRegion(*this, RegionsOf(side).queen)),
      exploderRegion_(AddRegion(*this, RegionsOf(side).exploder)),
      kingRegion_(AddRegion(*this, RegionsOf(side).king)),
      berserkRegion_(AddRegion(*this, RegionsOf(side).berserk)),
      cardDestroyRegionDetector_(AddRegion(*this, RegionsOf(side).cardDestroy)) {}

void FieldSideAI::Play() {
  // A delay left from an earlier run would otherwise count against the new match's first spell.
  heroUltiDelay_.reset();
  // Without this a second call would leave two sets of routines playing the same side at double
  // pace.
  StopAllRoutines();
  Start(Decide());
  Start(UseHero());
  Start(DestroyCards());
}

Routine FieldSideAI::Decide() {
  // Drawn once per `Play`, so one opponent keeps its threshold for the whole match. If merging or
  // destruction takes the board below it, the AI goes back to casting only.
  const int minCardsCount = Random::Rules().Range(kLowestMinCardsCount, kHighestMinCardsCount + 1);
  co_await Seconds(kFirstMoveDelay);
  while (true) {
    while (!Game::IsPlaying()) co_await Seconds(kIdleInterval);

    if (std::ssize(side_.GetCellsWithCards()) >= minCardsCount) {
      co_await MakeMove();
      co_await kBeforePlacing.Draw();
      co_await PlaceCards();
      co_await kAfterPlacing.Draw();
    } else if (Game::Enemy->CanCastCard()) {
      Game::CastCard(*Game::Enemy);
      co_await kAfterOpeningCast.Draw();
      // Opening casts skip the emotion check below, which follows just the other two branches.
      continue;
    } else {
      co_await kWaitingForMana.Draw();
    }

    co_await kBeforeEmote.Draw();
    EmotionsController& emotions = *EmotionsController::Instance;
    // The roll uses `Random::Looks`, so emotions take nothing from the `Random::Rules` draws that
    // decide moves.
    if (emotions.ResponseIsActive() && Random::Looks().Range(0.0f, kEmotionsRoll) < kEmotionsChance) {
      emotions.SimulateResponse();
    }
  }
}

Routine FieldSideAI::MakeMove() {
  // A roll of 0.3 casts, 0.62 tries a power-up and 0.8 tries a merge. A move that finds nothing to
  // do is not replaced by another.
  const float roll = Random::Rules().Range(0.0f, kCastCardChance + kLevelUpChance + kMergeChance);
  if (roll < kCastCardChance) {
    Game::CastCard(*Game::Enemy);
    co_await kAfterCast.Draw();
  } else if (roll >= kCastCardChance + kLevelUpChance) {
    TryMerge();
  } else if (TryPowerUp()) {
    co_await kAfterPowerUp.Draw();
  }
}

bool FieldSideAI::TryPowerUp() {
  // Slots beyond the number of the opponent's cards are left out, since the loop dereferences the
  // card of whichever slot it picks.
  const auto hand = side_.Hand().first(std::min(side_.Hand().size(), Game::Enemy->Cards.size()));
  // Each try picks afresh and may hit the same slot again, so false does not prove that no card
  // could be upgraded.
  for (int tries = 0; tries < kTries; ++tries) {
    HandCard& slot = *Random::Rules().Pick(hand);
    const GameCardData& card = *slot.Card;
    if (!card.CanUpgradeGameLevel() || Game::Enemy->Energy < card.GameLevelUpCost()) continue;
    // Powering this kind up sets off its frenzy, which is wasted on an empty road.
    if (card.Type() == CardType::WAR_MADNESS && !warMadnessRegion_.CanCastSpell(kAlways)) continue;
    slot.Upgrade(*Game::Enemy);
    return true;
  }
  return false;
}

void FieldSideAI::TryMerge() {
  // Not empty here: `Decide` makes a move only with at least three cards on the board.
  const FieldSide::CellList cells = side_.GetCellsWithCards();
  for (int tries = 0; tries < kTries; ++tries) {
    Cell& cell = *Random::Rules().Pick(cells);
    // A mutation card is not merged into a card that already carries a mutation buff. Among the
    // remaining partners the first in cell order is taken.
    const auto other = std::ranges::find_if(cells, [&cell](Cell* target) {
      return cell.CanMergeWithCell(*target) && !(cell.Holds(CardType::MUTATION) && target->HasAnyMutationBuff());
    });
    if (other != cells.end()) return cell.MergeWithCell(**other, /*flyAnimation=*/true);
  }
}

Routine FieldSideAI::PlaceCards() {
  bool hasSwapped = false;
  for (const CardType kind : CardPlacement::kBorderKinds) {
    // Searched anew for each kind, because the previous move and the pause after it may have
    // changed the board.
    Cell* const cell = CardPlacement::FindOffTheBorder(side_, kind);
    if (!cell) continue;
    hasSwapped |= CardPlacement::MoveToTheBorder(side_, *cell);
    co_await kAfterBorderMove.Draw();
  }
  // One kind of rearrangement per pass: the swarm and the dwarf wait until the border kinds needed
  // no move.
  if (hasSwapped) co_return;

  if (CardPlacement::GatherSwarm(side_)) co_await kAfterSwarmMove.Draw();
  CardPlacement::MoveDwarfToCorner(side_);
}

Routine FieldSideAI::UseHero() {
  co_await Seconds(kFirstLookDelay);
  while (!TutorialController::IsActive) {
    // A held spell's countdown therefore starts only once the ability is ready.
    if (side_.Hero->AbilityReady()) ConsiderSpell();
    co_await Seconds(kLookInterval);
  }
}

void FieldSideAI::ConsiderSpell() {
  GameHero& hero = *side_.Hero;
  // Heroes that are not listed never cast by themselves. The druid casts strictly below the limit,
  // so at 3 health it still waits.
  const auto isTimeToCast = [&] {
    switch (hero.Type) {
      case HeroType::DRUID: return hero.Health < kDruidHealsBelow;
      case HeroType::QUEEN: return queenRegion_.CanCastSpell(kSpellChance);
      case HeroType::KING:
      case HeroType::WEREWOLF: return kingRegion_.CanCastSpell(kSpellChance);
      case HeroType::EXPLODER: return exploderRegion_.CanCastSpell(kSpellChance);
      case HeroType::BERSERK: return berserkRegion_.CanCastSpell(kSpellChance);
      case HeroType::VIKING: return HasHeldSpell(DelayOf<VikingHero>(hero));
      case HeroType::SHAMAN: return HasHeldSpell(DelayOf<ShamanHero>(hero));
      case HeroType::BANDIT: return HasHeldSpell(DelayOf<BanditHero>(hero));
      // The order matters: the countdown runs whatever the wave looks like, and once it is over
      // the genie waits for a worthy moment without starting again.
      case HeroType::GENIE: return HasHeldSpell(DelayOf<GenieHero>(hero)) && IsWorthAWish();
    }
    return false;
  };
  if (!isTimeToCast()) return;

  // The next spell then draws a delay of its own.
  heroUltiDelay_.reset();
  if (hero.Type == HeroType::GENIE) {
    hero.UseGenieSpell(Random::Rules().Range(0, GameHero::kWishCount));
  } else {
    hero.CastSpell();
  }
}

bool FieldSideAI::HasHeldSpell(DelayRange range) {
  if (!heroUltiDelay_) {
    heroUltiDelay_ = static_cast<float>(Random::Rules().Range(range.Min, range.Max));
    return false;
  }
  if (*heroUltiDelay_ <= 0) return true;
  // The delay stands still while the match is frozen or takes no input.
  if (Game::IsPlaying()) *heroUltiDelay_ -= kLookInterval;
  return false;
}

bool FieldSideAI::IsWorthAWish() const {
  const WaveUnit* const front = side_.GetFrontUnit();
  return side_.GetWave().UnitsAlive() >= kCrowdForGenie || (front && front->IsBoss());
}

Routine FieldSideAI::DestroyCards() {
  co_await Seconds(kFirstLookDelay);
  while (!TutorialController::IsActive) {
    // A destroyed card adds one more wait to the usual one, so the next look comes after 0.2
    // seconds instead of 0.1.
    if (cardDestroyRegionDetector_.CanCastSpell(kAlways) && TryDestroyCard()) co_await Seconds(kLookInterval);
    co_await Seconds(kLookInterval);
  }
}

bool FieldSideAI::TryDestroyCard() {
  const FieldSide::CellList cells = side_.GetCellsWithCards();
  // `Pick` needs at least one cell to choose from.
  if (cells.empty()) return false;
  CardDestroyController::Instance->DestroyCard(*Random::Rules().Pick(cells));
  return true;
}
