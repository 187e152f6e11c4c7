#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "core/handle.h"
#include "core/math.h"

class Collider;
class WaveUnit;

// The living units, of either side, that touch a circle in the world:
//
//   for (WaveUnit& unit : UnitsInCircle(center, radius)) unit.GetDamage(...);
//
// They are gathered at once, and one that has died by its turn is skipped. The loop may do anything, another such
// query included.
class UnitsInCircle {
 public:
  class Iterator {
   public:
    using value_type = WaveUnit;
    using difference_type = std::ptrdiff_t;

    Iterator(const Handle<Collider>* at, const Handle<Collider>* end);

    WaveUnit& operator*() const;
    Iterator& operator++() { return *this = Iterator(at_ + 1, end_); }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return at_ == end_; }

   private:
    const Handle<Collider>* at_;
    const Handle<Collider>* end_;
  };

  UnitsInCircle(Vec2 center, float radius);
  UnitsInCircle(const UnitsInCircle&) = delete;
  UnitsInCircle& operator=(const UnitsInCircle&) = delete;
  ~UnitsInCircle();

  Iterator begin() const { return {found_.data(), found_.data() + found_.size()}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  // Borrowed from the lists that earlier queries left behind.
  std::vector<Handle<Collider>> found_;
};
