#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "core/main_thread.h"
#include "core/owner.h"

// Why a service could not do what it was asked, in a few words for the log.
struct ServiceError {
  std::string reason;
};

// What a service came back with, or why it did not. `Result<>` says only whether it worked.
template <class T = std::monostate>
class Result {
 public:
  Result(T value = {}) : value_(std::move(value)) {}
  Result(ServiceError error) : error_(std::move(error.reason)) {}

  explicit operator bool() const { return value_.has_value(); }
  // These two throw after a failure.
  const T& operator*() const { return value_ ? *value_ : throw std::runtime_error(error_); }
  const T* operator->() const { return &**this; }
  // Empty after a success.
  const std::string& Error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

// Where a service's one answer goes: to a callback on the main thread, on a later frame, unless its owner is gone by
// then. It is written in braces, with a member function or any callable:
//
//   seasons.Get({*this, &Controller::OnSeasonsRead});
//   backend.SignIn(code, {*this, [this](const Result<Backend::User>& user) { ... }});
template <class T>
class Answer {
 public:
  // Nobody waits for it.
  Answer() = default;

  template <std::derived_from<Owner> O, class Callback>
  Answer(O& owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      callback_ = std::make_shared<Function>(owner.WhileAlive(std::bind_front(callback, &owner)));
    } else {
      callback_ = std::make_shared<Function>(owner.WhileAlive(std::move(callback)));
    }
  }

  // From any thread. The callback is used up on the main thread, so whatever it holds is destroyed there.
  void Send(T value) const {
    if (!callback_) return;
    MainThread::Post([callback = callback_, value = std::move(value)] { std::exchange(*callback, nullptr)(value); });
  }

 private:
  using Function = std::function<void(const T&)>;

  std::shared_ptr<Function> callback_;
};
