#include "cards/kind.h"

namespace {

// Wind is the plain shooter: the standard shot at the front unit and the standard hit.
class WindCard final : public ShooterCard {};

const Kind<WindCard> kind(CardType::WIND);

}  // namespace
