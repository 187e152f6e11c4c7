#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "core/owner.h"

// A multicast event. Listeners run at once, in the order in which they connected.
//
// A connection ends when its owner is destroyed, and is silent while the owner rests in a pool. Listeners may connect,
// disconnect, raise the signal again or destroy it; one that connects during a raise first hears the next.
template <class... Arguments>
class Signal {
 public:
  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  // `listener` is a member function of the owner or any callable. It takes the signal's arguments, or none.
  template <std::derived_from<Owner> O, class Listener>
  void Connect(O& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      Connect(owner, std::bind_front(listener, &owner));
    } else if constexpr (std::invocable<Listener&, Arguments...>) {
      Add(owner.CurrentLife(), std::move(listener));
    } else {
      Add(owner.CurrentLife(), [listener = std::move(listener)](Arguments...) mutable { listener(); });
    }
  }

  // Ends every connection of that owner.
  void Disconnect(const Owner& owner) {
    if (!state_) return;
    for (const auto& connection : state_->connections) {
      if (connection->owner.IsSameObject(owner.CurrentLife())) connection->owner = {};
    }
  }

  void Raise(Arguments... arguments) const {
    if (!state_) return;
    const Raising raising(state_);
    const auto& connections = raising.state->connections;
    for (std::size_t i = 0, count = connections.size(); i < count; ++i) {
      if (connections[i]->owner.ObjectIsAwake()) connections[i]->listener(arguments...);
    }
  }

 private:
  struct Connection {
    Life owner;
    std::function<void(Arguments...)> listener;
  };
  struct State {
    std::vector<std::unique_ptr<Connection>> connections;
    int raises = 0;
  };
  // Keeps the connections in place for the length of a raise.
  struct Raising {
    explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raises; }
    ~Raising() { --state->raises; }
    std::shared_ptr<State> state;
  };

  void Add(Life owner, std::function<void(Arguments...)> listener) {
    if (!state_) state_ = std::make_shared<State>();
    if (state_->raises == 0) {
      std::erase_if(state_->connections, [](const auto& connection) { return !connection->owner.ObjectExists(); });
    }
    state_->connections.push_back(std::make_unique<Connection>(owner, std::move(listener)));
  }

  std::shared_ptr<State> state_;
};

// A callback without arguments. Test it before calling: it may be empty.
using Action = std::function<void()>;
