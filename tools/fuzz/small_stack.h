#pragma once

#include <pthread.h>

#include <cstdlib>
#include <functional>

// Runs `read` on a thread whose stack is a small part of the main thread's. The inputs of a fuzz run are a few
// kilobytes long, and on a stack this small a reader whose recursion grows with its input overflows on them, as it
// would on the main thread's stack at a few hundred kilobytes: a finding, where it would otherwise pass unnoticed.
inline void OnSmallStack(const std::function<void()>& read) {
  constexpr std::size_t kStackBytes = 128 * 1024;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_t thread;
  const auto run = [](void* work) -> void* {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
  };
  if (pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&read)) != 0) std::abort();
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}
