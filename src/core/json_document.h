#pragma once

// For the few source files that work on JSON documents themselves. nlohmann/json takes seconds to compile, so no other
// header includes this one.

#include <nlohmann/json.hpp>

#include <string_view>

using JsonDocument = nlohmann::ordered_json;

// Containers nested deeper than this are refused. Nothing that the game reads or writes comes near it.
constexpr int kDeepestJson = 64;

// The one way in for JSON text: save records, settings, the stand-ins' files and the remote configuration all come
// through here. Malformed text and nesting past `kDeepestJson` throw `std::invalid_argument` alike, the second before
// anything deep has been built, since the document and every reader of it nest as deep as the text does.
JsonDocument ParseJson(std::string_view text);
