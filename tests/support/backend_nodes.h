#pragma once

#include <string>
#include <string_view>

#include "harness/headless_run.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"

// A node of the running game's backend, written and read as the operators' tools would; each waits for its answer.
inline DatabaseReference BackendNode(std::string_view path) {
  return DatabaseReference(Platform::Instance->database).Child(std::string(path));
}

inline void PutNode(HeadlessRun& game, std::string_view path, std::string_view json) {
  BackendNode(path).Set(DatabaseValue::FromJson(json));
  game.Frames(3);
}

inline DatabaseValue ReadNode(HeadlessRun& game, std::string_view path) {
  DatabaseValue value;
  BackendNode(path).Get({*Platform::Instance, [&](const Result<DatabaseValue>& read) { value = *read; }});
  game.Frames(3);
  return value;
}
