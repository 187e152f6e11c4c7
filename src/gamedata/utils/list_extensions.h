#pragma once

#include <iterator>
#include <utility>

#include "core/random.h"

namespace ListExtensions {

// Unlike `std::shuffle`, it gives the same order for the same seed with every standard library.
template <class List>
void Shuffle(List& list, Random& random = Random::Rules()) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    using std::swap;
    swap(list[random.Range(0, count)], list[count - 1]);
  }
}

}  // namespace ListExtensions
