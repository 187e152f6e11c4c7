#pragma once

// Gives a class its static `Instance`: the first object created, until it is destroyed.
template <class T>
class Single {
 public:
  static inline T* Instance = nullptr;

  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

 protected:
  // The sanitizer would object that the object is not a `T` yet.
  __attribute__((no_sanitize("vptr"))) Single() : isInstance_(Instance == nullptr) {
    if (isInstance_) Instance = static_cast<T*>(this);
  }
  ~Single() {
    if (isInstance_) Instance = nullptr;
  }

 private:
  bool isInstance_;
};
