/*
 * Finds a record's index fields through its type description and rejects the first one that is out
 * of range.
 */
#include "gamedata/definition_class.h"

#include <fmt/format.h>

#include <utility>

void CheckAttributeIndices(const TypeInfo& type, const void* record, std::size_t count,
                           bool (*isIndex)(std::string_view fieldName)) {
  for (const TypeInfo::Field& field : type.fields) {
    if (field.type().kind != TypeInfo::Kind::Int32 || !isIndex(field.name)) continue;
    const int index = *static_cast<const int*>(field.in(const_cast<void*>(record)));
    // `cmp_less` compares the signed index with the unsigned count by value; a count of 0 rejects
    // every index.
    Require(index >= 0 && std::cmp_less(index, count),
            fmt::format("{}: there is no attribute {} among {}", field.name, index, count));
  }
}
