#pragma once

#include <boost/describe.hpp>

#include <array>
#include <optional>
#include <span>
#include <string_view>

struct Enumerator {
  std::string_view name;
  int value = 0;
};

// An enum gets its names from BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_NESTED_ENUM. One with more than 52 values
// declares its own overload of this function instead.
template <class E>
requires boost::describe::has_describe_enumerators<E>::value std::span<const Enumerator> EnumeratorsOf(E) {
  static constexpr auto kTable = []<template <class...> class List, class... Described>(List<Described...>) {
    return std::array{Enumerator{Described::name, static_cast<int>(Described::value)}...};
  }(boost::describe::describe_enumerators<E>());
  return kTable;
}

// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
  for (const Enumerator& enumerator : EnumeratorsOf(value)) {
    if (enumerator.value == static_cast<int>(value)) return enumerator.name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& enumerator : EnumeratorsOf(E())) {
    if (enumerator.name == name) return static_cast<E>(enumerator.value);
  }
  return std::nullopt;
}
