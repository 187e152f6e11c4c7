/*
 * Turns JSON text into a tree of nodes and back, and reads typed values out of that tree by path.
 * Parsing builds each level through Object, which sorts it and drops children that are nothing.
 * The typed reads share one route: the path lookup finds the node, TryText gives its text, and the
 * number reads parse that text. The throwing reads end in Required, which names the path.
 */
#include "platform/database/database_value.h"

#include <boost/algorithm/string/predicate.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "core/json_document.h"

namespace {

using Json = JsonDocument;

// The whole text has to be digits with at most a leading minus: "12a", "+3", " 3" and "" give
// nothing, and so does a number that does not fit the type.
template <class Whole>
std::optional<Whole> ParseWhole(std::string_view text) {
  Whole number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// False sorts before true, so number keys come first: "10" gives (false, 10, "10") and follows
// "9", while "a" gives (true, 0, "a"). The key itself settles ties such as "7" and "07".
auto KeyOrder(const DatabaseValue::Child& child) {
  const auto number = ParseWhole<std::int64_t>(child.key);
  return std::tuple(!number, number.value_or(0), std::string_view(child.key));
}

template <class T>
T Required(std::optional<T> value, std::string_view path, std::string_view expected) {
  if (!value) throw std::invalid_argument(fmt::format("{}: expected {}", path.empty() ? "value" : path, expected));
  return *std::move(value);
}

DatabaseValue ValueOf(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Integers have to be tested before numbers in general, since is_number holds for them too and
  // would turn 3 into a double.
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // Null has no items, so it ends up as an object without children, which is nothing; an empty
  // object or array does the same.
  std::vector<DatabaseValue::Child> children;
  for (const auto& member : json.items()) children.push_back({member.key(), ValueOf(member.value())});
  return DatabaseValue::Object(std::move(children));
}

Json JsonOf(const DatabaseValue& value) {
  Json json;
  std::visit(
      [&]<class T>(const T& scalar) {
        if constexpr (!std::is_same_v<T, std::monostate>) json = scalar;
      },
      value.AsScalar());
  if (value.Children().empty()) return json;
  // Member by member through `json[key]`, an ordered object looks up every key anew: slow for thousands of children.
  json = Json::object();
  auto& members = json.get_ref<Json::object_t&>();
  // The views point at keys inside `value`, which outlives the map.
  std::unordered_map<std::string_view, std::size_t> places;
  for (const auto& [key, child] : value.Children()) {
    const auto [place, isNew] = places.try_emplace(key, members.size());
    if (isNew) {
      members.emplace_back(key, JsonOf(child));
    } else {
      // The last of two with one key wins, as it always did.
      (members.begin() + static_cast<std::ptrdiff_t>(place->second))->second = JsonOf(child);
    }
  }
  return json;
}

}  // namespace

DatabaseValue DatabaseValue::Object(std::vector<Child> children) {
  std::ranges::stable_sort(children, {}, KeyOrder);
  return Ordered(std::move(children));
}

DatabaseValue DatabaseValue::Ordered(std::vector<Child> children) {
  std::erase_if(children, [](const Child& child) { return !child.value.Exists(); });
  DatabaseValue object;
  object.children_ = std::move(children);
  return object;
}

DatabaseValue DatabaseValue::FromJson(std::string_view text) { return ValueOf(ParseJson(text)); }

std::string DatabaseValue::ToJson() const {
  constexpr int kOneLine = -1;
  // Bytes that are not valid UTF-8 become the replacement character; the default handler would
  // throw on them.
  return JsonOf(*this).dump(kOneLine, ' ', false, Json::error_handler_t::replace);
}

bool DatabaseValue::Exists() const { return !children_.empty() || !std::holds_alternative<std::monostate>(scalar_); }

const DatabaseValue& DatabaseValue::operator[](std::string_view path) const {
  // Static, because the caller gets a reference: a miss must not refer to a local that is gone.
  static const DatabaseValue nothing;
  if (path.empty()) return *this;
  const std::size_t slash = path.find('/');
  const auto child = std::ranges::find(children_, path.substr(0, slash), &Child::key);
  if (child == children_.end()) return nothing;
  // "Deck/Hero/Level" looks up "Deck", then passes "Hero/Level" on to that child, until no slash
  // is left.
  return slash == std::string_view::npos ? child->value : child->value[path.substr(slash + 1)];
}

std::optional<std::string> DatabaseValue::TryText(std::string_view path) const {
  const DatabaseValue& node = (*this)[path];
  if (const auto* text = std::get_if<std::string>(&node.scalar_)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&node.scalar_)) return fmt::to_string(*whole);
  if (const auto* real = std::get_if<double>(&node.scalar_)) return fmt::to_string(*real);
  if (const auto* flag = std::get_if<bool>(&node.scalar_)) return *flag ? "True" : "False";
  return node.Exists() ? std::optional(node.ToJson()) : std::nullopt;
}

std::optional<int> DatabaseValue::TryInt(std::string_view path) const {
  // A missing node reads as an empty text, which does not parse. 3000000000 gives nothing here but
  // a value in TryInt64.
  return ParseWhole<int>(TryText(path).value_or(""));
}

std::optional<std::int64_t> DatabaseValue::TryInt64(std::string_view path) const {
  return ParseWhole<std::int64_t>(TryText(path).value_or(""));
}

std::string DatabaseValue::Text(std::string_view path) const { return Required(TryText(path), path, "a value"); }

int DatabaseValue::Int(std::string_view path) const { return Required(TryInt(path), path, "a whole number"); }

std::int64_t DatabaseValue::Int64(std::string_view path) const {
  return Required(TryInt64(path), path, "a whole number");
}

bool DatabaseValue::Bool(std::string_view path) const {
  const std::string text = Text(path);
  const bool isTrue = boost::iequals(text, "True");
  return Required(isTrue || boost::iequals(text, "False") ? std::optional(isTrue) : std::nullopt, path,
                  "True or False");
}
