#pragma once

#include "platform/answer.h"

// Named blocks of bytes that follow the signed-in player from device to device.
class SavedGames {
 public:
  enum class DataSource { CacheOrNetwork, NetworkOnly };
  enum class ConflictStrategy { LongestPlaytime, MostRecentlySaved };

  struct Metadata {
    std::string name;
  };

  virtual ~SavedGames() = default;

  // Everything fails while the player is not signed in to the games services.
  virtual void Open(const std::string& name, DataSource source, ConflictStrategy strategy,
                    Answer<Result<Metadata>> answer) = 0;
  // A game that was never committed reads as empty.
  virtual void Read(const Metadata& game, Answer<Result<std::string>> answer) = 0;
  virtual void Commit(const Metadata& game, std::string bytes, Answer<Result<>> answer) = 0;
};
