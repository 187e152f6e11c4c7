#pragma once

#include <string>
#include <string_view>

#include "core/record.h"

// Records as one object graph in the published MS-NRBF binary format.
//
// A record is a class under its full name ("Location.Save.SkillsData") with a member for each field. A list is an
// array, an enum its number, an empty optional null, and a map the class "Map" with the arrays "Keys" and "Values".

// The graph followed by zero bytes up to the write buffer's capacity. `library` must stay the same between builds.
std::string WriteNrbf(const TypeInfo& type, const void* record, std::string_view library);

// Builds nothing but the records that `type` leads to. A missing or null member keeps its default, an unknown one is
// ignored, and so is whatever follows the graph. Throws `std::invalid_argument` for anything that is not such a graph;
// the time and the memory spent are bounded by the number of bytes.
void ReadNrbf(std::string_view bytes, const TypeInfo& type, void* record);

template <class T>
std::string ToNrbf(const T& record, std::string_view library) {
  return WriteNrbf(TypeOf<T>(), &record, library);
}

template <class T>
T FromNrbf(std::string_view bytes) {
  T record{};
  ReadNrbf(bytes, TypeOf<T>(), &record);
  return record;
}
