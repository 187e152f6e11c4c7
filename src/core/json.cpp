/*
 * Moves values between JSON text and C++ objects, guided by a TypeInfo that gives a value's kind
 * and the functions to reach its parts. For reading, ParseJson builds the document, then a Reader
 * descends through it and the type together, storing into the object and keeping the path to the
 * current field for error messages. For writing, Write builds a document by the same descent and
 * WriteJson turns it into text. ReadAsset loads a file and applies the strict rules.
 */
#include "core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/files.h"
#include "core/json_document.h"

namespace {

using Json = JsonDocument;
using Kind = TypeInfo::Kind;
using record_details::As;

// One Reader serves one read: after an error its path is not unwound.
class Reader {
 public:
  explicit Reader(JsonRules rules) : isStrict_(rules == JsonRules::Asset) {}

  // The field that was being read when an error was thrown.
  const std::string& Path() const { return path_; }

  void Read(const Json& json, const TypeInfo& type, void* value) {
    const bool mayBeNull = type.kind == Kind::String || type.kind == Kind::List || type.kind == Kind::Map;
    // The value stays as it was. For the other kinds null goes on to their readers, and only an
    // optional accepts it.
    if (json.is_null() && mayBeNull && !isStrict_) return;
    switch (type.kind) {
      case Kind::Bool: As<bool>(value) = ReadBool(json); break;
      case Kind::Int32: As<int>(value) = ReadWhole<int>(json); break;
      case Kind::Int64: As<std::int64_t>(value) = ReadWhole<std::int64_t>(json); break;
      case Kind::Float: As<float>(value) = ReadReal<float>(json); break;
      case Kind::Double: As<double>(value) = ReadReal<double>(json); break;
      case Kind::String: As<std::string>(value) = ReadString(json); break;
      case Kind::Text: type.fromText(value, ReadString(json)); break;
      case Kind::Enum: ReadEnum(json, type, value); break;
      case Kind::List: ReadList(json, type, value); break;
      case Kind::Optional: ReadOptional(json, type, value); break;
      case Kind::Map: ReadMap(json, type, value); break;
      case Kind::Record: ReadRecord(json, type, value); break;
    }
  }

 private:
  static bool ReadBool(const Json& json) {
    Require(json.is_boolean(), "expected true or false");
    return json.get<bool>();
  }

  static const std::string& ReadString(const Json& json) {
    Require(json.is_string(), "expected a text");
    return json.get_ref<const std::string&>();
  }

  // A saved number that is too large for its field is clamped: that loses less than refusing the whole record.
  template <class Number>
  Number Fit(long double number) const {
    using Limits = std::numeric_limits<Number>;
    // With saved rules 3,000,000,000 for an int becomes 2,147,483,647; with asset rules the
    // changed value is refused.
    const long double fitted = std::clamp<long double>(number, Limits::lowest(), Limits::max());
    Require(fitted == number || !isStrict_, "the number is out of range");
    return static_cast<Number>(fitted);
  }

  template <class Whole>
  Whole ReadWhole(const Json& json) const {
    // Judged by value, so 3.0 passes and 3.5 does not. The number is then fetched as long double,
    // because a double would round large 64-bit integers.
    Require(json.is_number() && std::trunc(json.get<double>()) == json.get<double>(), "expected a whole number");
    return Fit<Whole>(json.get<long double>());
  }

  template <class Real>
  Real ReadReal(const Json& json) const {
    Require(json.is_number(), "expected a number");
    return Fit<Real>(json.get<double>());
  }

  void ReadEnum(const Json& json, const TypeInfo& type, void* value) const {
    int number = 0;
    // Assets must give the name. Saved records may give either, and a number is taken without
    // looking it up among the enumerators.
    if (json.is_string() || isStrict_) {
      const std::string& name = ReadString(json);
      const auto found = std::ranges::find(type.enumerators, name, &Enumerator::name);
      Require(found != type.enumerators.end(), fmt::format("\"{}\" is not one of its values", name));
      number = found->value;
    } else {
      number = ReadWhole<int>(json);
    }
    // Copies an int's worth of bytes, so the enum must be as large as an int.
    std::memcpy(value, &number, sizeof number);
  }

  void ReadList(const Json& json, const TypeInfo& type, void* list) {
    Require(json.is_array(), "expected a list");
    type.resize(list, 0);
    type.resize(list, json.size());
    // A list that keeps its own size is caught here: one that stays at 3 refuses 4 entries.
    if (type.size(list) != json.size())
      throw std::invalid_argument(fmt::format("expected {} entries", type.size(list)));
    for (std::size_t i = 0; i < json.size(); ++i) {
      Within(fmt::format("[{}]", i), [&] { Read(json[i], type.element(), type.at(list, i)); });
    }
  }

  void ReadOptional(const Json& json, const TypeInfo& type, void* optional) {
    type.resize(optional, json.is_null() ? 0 : 1);
    if (!json.is_null()) Read(json, type.element(), type.at(optional, 0));
  }

  void ReadMap(const Json& json, const TypeInfo& type, void* map) {
    Require(json.is_object(), "expected an object");
    for (const auto& member : json.items()) {
      // The map is not emptied first, so entries whose keys the text lacks remain.
      Within("." + member.key(), [&] { Read(member.value(), type.element(), type.entry(map, member.key())); });
    }
  }

  void ReadRecord(const Json& json, const TypeInfo& type, void* record) {
    Require(json.is_object(), "expected an object");
    for (const auto& member : json.items()) {
      Within("." + member.key(), [&] {
        const auto field = std::ranges::find(type.fields, member.key(), &TypeInfo::Field::name);
        Require(field != type.fields.end() || !isStrict_, "there is no such field");
        if (field != type.fields.end()) Read(member.value(), field->type(), field->in(record));
      });
    }
    // Runs after the members are read, so it sees the whole record, with its nested records
    // already validated.
    if (isStrict_ && type.validate) type.validate(record);
  }

  // An error leaves the step on the path.
  template <class Work>
  void Within(const std::string& step, Work work) {
    path_ += step;
    work();
    // Not reached when the work throws, so path_ still reads like ".items[2].name" when ReadJson
    // asks for it.
    path_.resize(path_.size() - step.size());
  }

  bool isStrict_;
  std::string path_;
};

// JSON has no text for the infinities or for not-a-number.
template <class Real>
Real Finite(Real number) {
  using Limits = std::numeric_limits<Real>;
  // Infinity becomes the largest finite number and not-a-number becomes 0.
  return std::isnan(number) ? 0 : std::clamp(number, Limits::lowest(), Limits::max());
}

// Nothing is changed through `value`; the descriptions simply serve readers and writers alike.
Json Write(const TypeInfo& type, void* value) {
  // Made only for the kinds that fill it: an empty object costs an allocation, and a record has many plain values.
  Json json;
  switch (type.kind) {
    case Kind::Bool: return As<bool>(value);
    case Kind::Int32: return As<int>(value);
    case Kind::Int64: return As<std::int64_t>(value);
    // Through its shortest text, or 0.1f would be written as 0.10000000149011612.
    case Kind::Float: return Json::parse(fmt::to_string(Finite(As<float>(value))));
    case Kind::Double: return Finite(As<double>(value));
    case Kind::String: return As<std::string>(value);
    case Kind::Text: return type.toText(value);
    case Kind::Optional: return type.size(value) ? Write(type.element(), type.at(value, 0)) : Json();
    case Kind::Enum: {
      int number = 0;
      std::memcpy(&number, value, sizeof number);
      return number;
    }
    case Kind::List:
      json = Json::array();
      for (std::size_t i = 0; i < type.size(value); ++i) json.push_back(Write(type.element(), type.at(value, i)));
      break;
    case Kind::Map:
      json = Json::object();
      for (const std::string& key : type.keys(value)) json[key] = Write(type.element(), type.entry(value, key));
      break;
    case Kind::Record:
      json = Json::object();
      // JsonDocument keeps members in the order of insertion, which gives the listed order in the
      // text.
      for (const auto& field : type.fields) json[std::string(field.name)] = Write(field.type(), field.in(value));
      break;
  }
  return json;
}

}  // namespace

JsonDocument ParseJson(std::string_view text) {
  const auto refuseDeepNesting = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost container has depth 0, so 64 levels pass and the 65th is refused.
    if (opens && depth >= kDeepestJson) {
      throw std::invalid_argument(fmt::format("the text nests more than {} levels deep", kDeepestJson));
    }
    return true;
  };
  try {
    return Json::parse(text, refuseDeepNesting);
  } catch (const Json::exception& error) {
    // Callers then need to know one exception type, not the library's own.
    throw std::invalid_argument(error.what());
  }
}

void ReadJson(std::string_view text, const TypeInfo& type, void* value, JsonRules rules) {
  // Outside the try block, since a syntax error has no field to name. An error later on can leave
  // the value partly filled.
  const Json json = ParseJson(text);
  Reader reader(rules);
  try {
    reader.Read(json, type, value);
  } catch (const std::exception& error) {
    std::string_view path = reader.Path();
    // The error concerns the outermost value, so there is no path to add.
    if (path.empty()) throw;
    if (path.starts_with('.')) path.remove_prefix(1);
    throw std::invalid_argument(fmt::format("{}: {}", path, error.what()));
  }
}

std::string WriteJson(const TypeInfo& type, const void* value) {
  constexpr int kIndent = 2;
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
  return Write(type, const_cast<void*>(value)).dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

void ReadAsset(std::string_view name, const TypeInfo& type, void* value) {
  const std::string file = fmt::format("data/{}.json", name);
  // Left outside the try block because ReadFile's error already names the file.
  const std::string text = ReadFile(Folders::Assets() / file);
  try {
    ReadJson(text, type, value, JsonRules::Asset);
  } catch (const std::exception& error) {
    throw std::invalid_argument(fmt::format("assets/{}: {}", file, error.what()));
  }
}
