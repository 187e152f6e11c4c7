#pragma once

#include <concepts>
#include <cstddef>

#include "core/life.h"

[[noreturn]] void ThrowEmptyHandle();

// A reference to an `Owner` that reads as empty once the object is destroyed or given back to its pool.
// It is trivially copyable, and `T` may be incomplete wherever the handle is only stored, tested or followed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object_(&object), life_(object.CurrentLife()) {}
  Handle(T* object) : object_(object), life_(object ? object->CurrentLife() : Life()) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  // Null when empty.
  T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }

  // Following an empty handle throws.
  T& operator*() const {
    if (!life_.IsAlive()) ThrowEmptyHandle();
    return *object_;
  }
  T* operator->() const { return &**this; }

  // All empty handles are equal.
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }
  bool operator==(std::nullptr_t) const { return !life_.IsAlive(); }

 private:
  T* object_ = nullptr;
  Life life_;
};
