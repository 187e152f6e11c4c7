#pragma once

#include <vector>

namespace GenericExtensions {

// Removes the entries for which `predicate(key, value)` holds. Unlike `std::erase_if` it walks a copy of the keys, so
// the predicate may itself change the map.
template <class Map, class Predicate>
void RemoveAll(Map& map, Predicate predicate) {
  std::vector<typename Map::key_type> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);

  for (const auto& key : keys) {
    const auto entry = map.find(key);
    if (entry != map.end() && predicate(key, entry->second)) map.erase(key);
  }
}

}  // namespace GenericExtensions
