/*
 * Keeps a table of slots whose generation numbers tell whether a ticket's life still lasts. Begin
 * takes a slot from the free list; Rest and Release raise the generation, which ends the tickets
 * holding the old one.
 */
#include "core/life.h"

#include <algorithm>

constinit Life::Slot Life::firstSlot_;
constinit Life::Slot* Life::slots_ = &firstSlot_;
constinit std::uint32_t Life::slotCount_ = 1;
constinit std::uint32_t Life::firstFree_ = 0;

Life Life::Begin() {
  if (firstFree_ == 0) Grow();
  Life life;
  life.slot_ = firstFree_;
  life.generation_ = slots_[firstFree_].generation;
  firstFree_ = slots_[firstFree_].nextFree;
  return life;
}

void Life::Rest() {
  if (!IsAlive()) return;
  ++slots_[slot_].generation;
  slots_[slot_].resting = true;
}

void Life::Wake() {
  if (!ObjectExists()) return;
  generation_ = slots_[slot_].generation;
  slots_[slot_].resting = false;
}

void Life::Release() {
  if (!ObjectExists()) return;
  const std::uint32_t next = slots_[slot_].generation + 1;
  // Raising birth too makes ObjectExists false for the old tickets, even once the slot is reused.
  slots_[slot_] = {.generation = next, .birth = next, .nextFree = firstFree_};
  firstFree_ = slot_;
}

void Life::Grow() {
  constexpr std::uint32_t kFirstSize = 16384;
  const std::uint32_t count = std::max(kFirstSize, slotCount_ * 2);
  auto* grown = new Slot[count];
  std::copy_n(slots_, slotCount_, grown);
  // The last slot keeps nextFree 0, which Begin reads as an empty list.
  for (std::uint32_t slot = slotCount_; slot + 1 < count; ++slot) grown[slot].nextFree = slot + 1;
  if (slots_ != &firstSlot_) delete[] slots_;
  slots_ = grown;
  firstFree_ = slotCount_;
  slotCount_ = count;
}
