#pragma once

#include <memory>

#include "core/date_time.h"
#include "core/single.h"
#include "engine/scene/component.h"

namespace SeasonPass {

// One season, as the backend announces it.
struct Season {
  // TODO(unbuilt): the rest of it
  DateTime Start;  // UTC.
};

// Reads the seasons from the backend, and knows which is running and which comes next.
class Controller final : public Component, public Single<Controller> {
 public:
  static void LoadActualData();

  // Null while none is known.
  static inline std::shared_ptr<const Season> CurrentSeason;
  static inline std::shared_ptr<const Season> NextSeason;
};

}  // namespace SeasonPass
