#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/enum_names.h"

// A record lists its stored fields once, inside its class, and every reader and writer works from that list:
//
//   struct RankData {
//     int PlayerPoints = 0;
//     RECORD(RankData, PlayerPoints)
//   };
//
// A field is a bool, int, int64_t, float, double, string, named enum, Vec2 or another record; a vector, deque (for
// bools), array, optional, unique_ptr or shared_ptr of those; a map to those from strings or a named enum; or a type
// with `FromText` and `ToText`, such as `Color` and `Picture`. A record with a public `void Validate() const` has it
// called when it is loaded as an asset.
//
// A saved record also gives the range of each of its numbers, once, beside the list of its fields:
//
//   RANGES(RankData, {"PlayerPoints", {-1, kMostPoints}})
//
// `FitToRanges` brings every loaded number into the range of its field (a list's, an optional's or a map's numbers
// into the range of the field that holds them), so that no rule has to doubt what a file or the cloud handed it.
#define RECORD(Type, ...) DESCRIBE_RECORD(Type, (), __VA_ARGS__)
#define DERIVED_RECORD(Type, Base, ...) DESCRIBE_RECORD(Type, (Base), __VA_ARGS__)
#define DESCRIBE_RECORD(Type, Bases, ...)                  \
  BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ()) \
  [[maybe_unused]] friend constexpr std::string_view RecordNameOf(Type**) { return #Type; }

#define RANGES(Type, ...) \
  [[maybe_unused]] friend std::vector<FieldRange> RangesOf(Type**) { return {__VA_ARGS__}; }

// The values that a loaded number may take, both ends included. A number outside them is taken as the nearer end, and
// a real number that is not a number at all as the lower one.
struct NumberRange {
  std::int64_t lowest = 0;
  std::int64_t highest = 0;
};

struct FieldRange {
  std::string_view field;
  NumberRange range;
};

// For `Validate`: refuses the asset, saying what is wrong with it.
inline void Require(bool holds, std::string_view whatIsWrong) {
  if (!holds) throw std::invalid_argument(std::string(whatIsWrong));
}

// Describes a type to readers and writers that are not templates.
struct TypeInfo {
  enum class Kind { Bool, Int32, Int64, Float, Double, String, Enum, Text, List, Optional, Map, Record };

  struct Field {
    std::string_view name;
    const TypeInfo& (*type)();
    void* (*in)(void* record);
    std::optional<NumberRange>
        range;  // Of a number, or of the numbers that a list, an optional or a map of them holds.
  };

  Kind kind;

  // Enum, which is stored as an int.
  std::span<const Enumerator> enumerators;

  // Text.
  std::string (*toText)(const void* value) = nullptr;
  void (*fromText)(void* value, std::string_view text) = nullptr;

  // List, Map, and Optional, which is a list of at most one. A list of fixed length ignores `resize`.
  const TypeInfo& (*element)() = nullptr;
  std::size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, std::size_t size) = nullptr;
  void* (*at)(void* list, std::size_t index) = nullptr;
  std::vector<std::string> (*keys)(const void* map) = nullptr;
  void* (*entry)(void* map, const std::string& key) = nullptr;  // Creates it when it is missing.

  // Record.
  std::string_view name;
  const std::type_info* identity = nullptr;  // Gives the name with its namespaces.
  std::vector<Field> fields;
  void (*validate)(const void* record) = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

namespace record_details {

using Kind = TypeInfo::Kind;

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

// Throws `std::logic_error` for a range of no field, or of a field that holds no numbers of its own.
void SetRange(TypeInfo& record, const FieldRange& declared);

template <class T>
TypeInfo DescribeRecord() {
  namespace describe = boost::describe;
  TypeInfo type{.kind = Kind::Record, .name = RecordNameOf(static_cast<T**>(nullptr)), .identity = &typeid(T)};
  boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access | describe::mod_inherited>>(
      [&]<class Member>(Member) {
        using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
        const auto in = [](void* record) -> void* { return &(As<T>(record).*Member::pointer); };
        type.fields.push_back({Member::name, TypeOf<FieldType>, in});
      });
  if constexpr (requires(const T& record) { record.Validate(); }) {
    type.validate = [](const void* record) { As<T>(record).Validate(); };
  }
  if constexpr (requires { RangesOf(static_cast<T**>(nullptr)); }) {
    for (const FieldRange& declared : RangesOf(static_cast<T**>(nullptr))) SetRange(type, declared);
  }
  return type;
}

template <class T>
TypeInfo DescribeList() {
  static_assert(!std::is_same_v<T, std::vector<bool>>, "Use std::deque<bool>, whose elements have addresses");
  return {.kind = Kind::List,
          .element = TypeOf<typename T::value_type>,
          .size = [](const void* list) -> std::size_t {
            if constexpr (std::is_same_v<T, glm::vec2>) {
              return T::length();
            } else {
              return As<T>(list).size();
            }
          },
          .resize =
              []([[maybe_unused]] void* list, [[maybe_unused]] std::size_t size) {
                if constexpr (requires { As<T>(list).resize(size); }) As<T>(list).resize(size);
              },
          .at = [](void* list, std::size_t index) -> void* { return &As<T>(list)[index]; }};
}

template <class T>
TypeInfo DescribeOptional() {
  using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
  return {.kind = Kind::Optional,
          .element = TypeOf<Element>,
          .size = [](const void* optional) -> std::size_t { return As<T>(optional) ? 1 : 0; },
          .resize =
              [](void* optional, std::size_t size) {
                if (size == 0) {
                  As<T>(optional).reset();
                } else if constexpr (std::is_same_v<T, std::optional<Element>>) {
                  As<T>(optional) = Element();
                } else {
                  As<T>(optional) = std::make_unique<Element>();
                }
              },
          .at = [](void* optional, std::size_t) -> void* { return &*As<T>(optional); }};
}

template <class T, class Key = typename T::key_type>
TypeInfo DescribeMap() {
  return {.kind = Kind::Map,
          .element = TypeOf<typename T::mapped_type>,
          .keys =
              [](const void* map) {
                std::vector<std::string> keys;
                for (const auto& entry : As<T>(map)) {
                  if constexpr (std::is_enum_v<Key>) {
                    keys.emplace_back(EnumName(entry.first));
                  } else {
                    keys.push_back(entry.first);
                  }
                }
                return keys;
              },
          .entry = [](void* map, const std::string& key) -> void* {
            if constexpr (std::is_enum_v<Key>) {
              Require(ParseEnum<Key>(key).has_value(), "there is no such key");
              return &As<T>(map)[*ParseEnum<Key>(key)];
            } else {
              return &As<T>(map)[key];
            }
          }};
}

template <class T>
TypeInfo Describe() {
  if constexpr (std::is_same_v<T, bool>) {
    return {Kind::Bool};
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    return {std::is_same_v<T, int> ? Kind::Int32 : Kind::Int64};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {std::is_same_v<T, float> ? Kind::Float : Kind::Double};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {Kind::String};
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) == sizeof(int));
    return {.kind = Kind::Enum, .enumerators = EnumeratorsOf(T())};
  } else if constexpr (requires { T::FromText(""); }) {
    return {.kind = Kind::Text,
            .toText = [](const void* value) { return std::string(As<T>(value).ToText()); },
            .fromText = [](void* value, std::string_view text) { As<T>(value) = T::FromText(text); }};
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    return DescribeRecord<T>();
  } else if constexpr (requires { typename T::mapped_type; }) {
    return DescribeMap<T>();
  } else if constexpr (requires(T & optional) { optional.reset(); }) {
    return DescribeOptional<T>();
  } else {
    return DescribeList<T>();
  }
}

}  // namespace record_details

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = record_details::Describe<T>();
  return type;
}

// Brings every number that `value` holds, in this record and in those that it holds, into the range that its field
// declares. Numbers of fields without a range are left as they are.
void FitToRanges(const TypeInfo& type, void* value);

template <class T>
void FitToRanges(T& value) {
  FitToRanges(TypeOf<T>(), &value);
}
