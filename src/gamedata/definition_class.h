#pragma once

#include <memory>
#include <string_view>

#include "core/record.h"

// One subclass of `Card` or of `Hero`: how to create its object, and which fields to read into it.
template <class Base>
struct DefinitionClass {
  // A subclass that adds no fields is read as the base class `Fields`.
  template <std::derived_from<Base> T, class Fields = T>
  static DefinitionClass Of() {
    return {TypeOf<Fields>, []() -> std::unique_ptr<Base> { return std::make_unique<T>(); }};
  }

  const TypeInfo& (*type)();
  std::unique_ptr<Base> (*create)();
};

// Throws when a field of the record is an index into a list of `count` attributes and lies outside it.
void CheckAttributeIndices(const TypeInfo& type, const void* record, std::size_t count,
                           bool (*isIndex)(std::string_view fieldName));
