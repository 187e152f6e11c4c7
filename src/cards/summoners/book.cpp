#include "battle/cells/animations/animations_controller.h"
#include "cards/card_effects.h"
#include "cards/summoners/summoning.h"
#include "cards/timers/timer_behaviour.h"
#include "engine/particles/particles.h"

namespace {

// Book casts a card of the deck at intervals, one level below its own. On a full board that turn is lost.
class BookCard final : public ShooterCard {
 public:
  int intervalAttributeID = -1;

  DERIVED_RECORD(BookCard, ShooterCard, intervalAttributeID)
};

class BookBehaviour final : public TimerBehaviour<BookCard> {
  using TimerBehaviour::TimerBehaviour;

  float Period() const override { return Value(definition.intervalAttributeID); }
  void OnTick() override { CastCard(); }

  void CastCard() {
    Cell* const target = SummonDeckCard(cell);
    if (!target) return;
    AnimationsController::Instance->CastCardAnimation(*target->Card, cell, *target);
    spell_.Play();
  }

  Particles& spell_ = AddCellEffect(cell, "effect_cards/spell");
};

const Kind<BookCard, ShooterProjectile<>, BookBehaviour> kind(CardType::BOOK);

}  // namespace
