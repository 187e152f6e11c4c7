#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/format.h"

namespace nrbf {

// A few bytes can stand for a great deal (a run of nulls, one object referred to many times over), so each stage of
// reading pays for what it makes from an allowance that grows with the input.
class Allowance {
 public:
  Allowance(std::size_t inputBytes, std::size_t perByte);
  void Spend(std::size_t amount);

 private:
  std::size_t left_;
};

// The objects of a stream as plain data, before any of it is taken for a record. Its texts point into the bytes.
struct Graph {
  static constexpr int kDeepest = 64;

  struct Reference {
    std::int32_t id;
  };
  // A character, a decimal, a time span or a date: skipped correctly, but of no use to any field.
  struct Foreign {};
  using Value = std::variant<std::monostate, bool, std::int64_t, double, Reference, Foreign>;

  struct Class {
    struct Member {
      std::string_view name;
      std::optional<Primitive> primitive;
    };
    std::string_view name;
    std::vector<Member> members;
  };

  struct Object {
    enum class Kind { String, Array, Instance };
    Kind kind;
    std::string_view text;
    const Class* type = nullptr;
    std::vector<Value> values;  // An array's elements, or one for each member of an instance's class.
  };

  // Throws `std::invalid_argument` unless the bytes begin with a whole graph in which every reference leads somewhere.
  explicit Graph(std::string_view bytes);
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  Reference root{};
  std::deque<Class> classes;
  std::map<std::int32_t, Object> objects;
};

}  // namespace nrbf
