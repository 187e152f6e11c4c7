#pragma once

#include <cstdint>

class FieldSide;

// Looks at every frame of one match: throws when something is broken, and hashes the match's course.
class MatchWatch {
 public:
  // Create it as the match starts: it throws when anything is left from the one before.
  MatchWatch();

  void Look();
  std::uint64_t Digest() const { return digest_; }

 private:
  void LookAtBoard(const FieldSide& side);
  void LookAtRoad(const FieldSide& side);
  // What the crowd shows: whole bars with their figures, numbers clear of them and of each other, and nothing over a
  // board.
  static void LookAtLooks();
  void Hash(double value);

  std::uint64_t digest_;
};
