#pragma once

#include <filesystem>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"

// What a stand-in remembers from run to run, as a JSON file. An unreadable one is put aside and counts as empty; the
// numbers of a readable one are brought into the ranges that the state declares.
template <class State>
State LoadState(const std::filesystem::path& file) {
  try {
    if (!std::filesystem::exists(file)) return State();
    State state = FromJson<State>(ReadFile(file));
    FitToRanges(state);
    return state;
  } catch (const std::exception& error) {
    Log::Error("[Platform] {} is put aside: {}", file.string(), error.what());
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".unreadable", ignored);
    return {};
  }
}

// Logs a failure, and tells whether it was saved.
template <class State>
bool SaveState(const std::filesystem::path& file, const State& state) {
  try {
    WriteFileAtomically(file, ToJson(state));
    return true;
  } catch (const std::exception& error) {
    Log::Error("[Platform] {}", error.what());
    return false;
  }
}
