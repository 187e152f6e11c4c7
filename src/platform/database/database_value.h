#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One node of the realtime database with everything under it: nothing, a scalar, or children by key.
//
// The reads take a path such as "Deck/Hero/Level", or none for the node itself, and go through the text form, so the
// number 3 and the text "3" read alike. Those without `Try` throw `std::invalid_argument`, naming the path, when
// the value is missing or does not parse.
class DatabaseValue {
 public:
  struct Child;
  using Scalar = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

  // Nothing. Writing it removes a node.
  DatabaseValue();
  DatabaseValue(bool value);
  DatabaseValue(int value);
  DatabaseValue(std::int64_t value);
  DatabaseValue(double value);
  DatabaseValue(std::string value);
  DatabaseValue(const char* value);

  // `DatabaseValue::Object({{"Name", name}, {"Score", 3}})`. Children that are nothing are left out.
  static DatabaseValue Object(std::vector<Child> children);
  // The same, but the children stay in the order given, as in the answer to an ordered query.
  static DatabaseValue Ordered(std::vector<Child> children);
  // An array's elements get the keys 0, 1, 2... Malformed text throws.
  static DatabaseValue FromJson(std::string_view text);
  std::string ToJson() const;

  bool Exists() const;
  bool Has(std::string_view path) const { return (*this)[path].Exists(); }
  // Nothing when there is no such node.
  const DatabaseValue& operator[](std::string_view path) const;
  // In key order: whole numbers first, by their value, and then the other keys byte by byte.
  const std::vector<Child>& Children() const { return children_; }
  const Scalar& AsScalar() const { return scalar_; }

  // A boolean reads "True" or "False", and a node with children as its JSON.
  std::string Text(std::string_view path = {}) const;
  int Int(std::string_view path = {}) const;
  std::int64_t Int64(std::string_view path = {}) const;
  // "True" or "False" in any letter case.
  bool Bool(std::string_view path = {}) const;
  std::optional<std::string> TryText(std::string_view path = {}) const;
  std::optional<int> TryInt(std::string_view path = {}) const;
  std::optional<std::int64_t> TryInt64(std::string_view path = {}) const;

 private:
  Scalar scalar_;
  std::vector<Child> children_;
};

struct DatabaseValue::Child {
  std::string key;
  DatabaseValue value;
};

inline DatabaseValue::DatabaseValue() = default;
inline DatabaseValue::DatabaseValue(bool value) : scalar_(value) {}
inline DatabaseValue::DatabaseValue(int value) : scalar_(std::int64_t{value}) {}
inline DatabaseValue::DatabaseValue(std::int64_t value) : scalar_(value) {}
inline DatabaseValue::DatabaseValue(double value) : scalar_(value) {}
inline DatabaseValue::DatabaseValue(std::string value) : scalar_(std::move(value)) {}
inline DatabaseValue::DatabaseValue(const char* value) : scalar_(std::string(value)) {}
