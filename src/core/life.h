#pragma once

#include <cstdint>

// A ticket for one life of one object, which can be asked at any later time whether that life still lasts.
// An object has several lives when it is pooled: one for each time it is taken out. Main thread only.
class Life {
 public:
  // Takes a slot for a new object. The object must `Release` it.
  static Life Begin();

  // True until the object is destroyed or given back to its pool.
  bool IsAlive() const { return slots_[slot_].generation == generation_; }
  // True until the object is destroyed, through any number of lives.
  bool ObjectExists() const { return slots_[slot_].birth <= generation_; }
  // The object exists and is not resting in a pool.
  bool ObjectIsAwake() const { return ObjectExists() && !slots_[slot_].resting; }
  bool IsSameObject(Life other) const { return slot_ == other.slot_ && ObjectExists() && other.ObjectExists(); }

  // Ends this life and lets the object rest. Tickets taken while it rests are never alive.
  void Rest();
  // Begins the next life of a resting object.
  void Wake();
  // Ends this life and the object's existence. Does nothing the second time.
  void Release();

  bool operator==(const Life&) const = default;

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::uint32_t birth = 1;  // The generation at which the present object took the slot.
    std::uint32_t nextFree = 0;
    bool resting = false;
  };

  static void Grow();

  // Slot 0 is never handed out, so a default ticket is dead. The table is never freed: objects with static storage
  // may look at it while the program exits.
  static Slot firstSlot_;
  static Slot* slots_;
  static std::uint32_t slotCount_;
  static std::uint32_t firstFree_;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};
