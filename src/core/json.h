#pragma once

#include <string>
#include <string_view>

#include "core/record.h"

// Saved records are read leniently: an unknown member is ignored, and null leaves a string or a list empty.
// Assets are read strictly: an unknown member or enum value is an error, and records are validated.
// Either way a missing member keeps its default, and a value of the wrong type throws an error that names its field.
enum class JsonRules { Saved, Asset };

void ReadJson(std::string_view text, const TypeInfo& type, void* value, JsonRules rules);
// Indented, with fields in their listed order and enums as numbers.
std::string WriteJson(const TypeInfo& type, const void* value);
// Reads assets/data/<name>.json. An error names the file, the field and what is wrong.
void ReadAsset(std::string_view name, const TypeInfo& type, void* value);

template <class T>
T FromJson(std::string_view text, JsonRules rules = JsonRules::Saved) {
  T value{};
  ReadJson(text, TypeOf<T>(), &value, rules);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(TypeOf<T>(), &value);
}

template <class T>
void LoadAssetInto(std::string_view name, T& value) {
  ReadAsset(name, TypeOf<T>(), &value);
}

template <class T>
T LoadAsset(std::string_view name) {
  T value{};
  LoadAssetInto(name, value);
  return value;
}
