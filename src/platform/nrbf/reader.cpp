/*
 * Fills a record from the bytes of a stored graph. `ReadNrbf` parses the bytes into a `Graph`,
 * then a `Builder` walks it from the root, choosing at each step by the kind of the target type,
 * not by what the graph claims. Lists, maps, records and optionals lead back into `Build` one
 * level deeper. Each object reached through a reference passes `ObjectOf`, which checks its kind
 * and charges the one allowance shared by the whole walk. Texts are views into the input, so the
 * bytes must outlive the walk.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/nrbf/graph.h"
#include "platform/nrbf/nrbf.h"

namespace nrbf {
namespace {

using Kind = TypeInfo::Kind;
using Object = Graph::Object;
using Value = Graph::Value;
using record_details::As;

// Values and text bytes built for each byte of input; a graph that shares its texts stays far below it.
constexpr std::size_t kAllowancePerByte = 16;

// How other writers box an enum's number.
constexpr std::string_view kEnumMember = "value__";

// Classes are told apart without their namespaces, so that moving a record does not orphan the stored graphs.
std::string_view ShortName(std::string_view name) { return name.substr(name.find_last_of(".+") + 1); }

// Fills records from a graph. It is led by the records' descriptions, never by the names in the graph.
class Builder {
 public:
  Builder(const Graph& graph, std::size_t inputBytes) : graph_(graph), allowance_(inputBytes, kAllowancePerByte) {}

  void Build(const Value& from, const TypeInfo& type, void* value, int depth) {
    // The root is at depth 0, so 64 still passes and 65 throws. This also ends the walk through a
    // record that refers back to itself.
    Require(depth <= Graph::kDeepest, "the graph is nested too deeply");
    // Null is accepted for every kind, even a number, and leaves the target as it was. An optional
    // is emptied instead, even if its default held a value.
    if (std::holds_alternative<std::monostate>(from)) {
      if (type.kind == Kind::Optional) type.resize(value, 0);
      return;
    }
    switch (type.kind) {
      case Kind::Bool: As<bool>(value) = Get<bool>(from); break;
      case Kind::Int32: As<int>(value) = IntOf(from); break;
      case Kind::Int64: As<std::int64_t>(value) = Get<std::int64_t>(from); break;
      case Kind::Float: As<float>(value) = RealOf<float>(from); break;
      case Kind::Double: As<double>(value) = RealOf<double>(from); break;
      case Kind::String: As<std::string>(value) = TextOf(from); break;
      case Kind::Text: type.fromText(value, TextOf(from)); break;
      case Kind::Enum: BuildEnum(from, value); break;
      case Kind::List: BuildList(ElementsOf(from), type, value, depth); break;
      case Kind::Map: BuildMap(InstanceOf(from, type), type, value, depth); break;
      case Kind::Record: BuildRecord(InstanceOf(from, type), type, value, depth); break;
      // The graph has no wrapper for an optional, so the same value is built again as the element
      // type, once there is a slot to hold it.
      case Kind::Optional:
        type.resize(value, 1);
        Build(from, type.element(), type.at(value, 0), depth + 1);
        break;
    }
  }

 private:
  template <class T>
  static T Get(const Value& value) {
    // Nothing is converted here: a whole number meant for a bool throws.
    Require(std::holds_alternative<T>(value), "a member is of the wrong type");
    return std::get<T>(value);
  }

  // As in the local saves, a number that does not fit its field is clamped.
  static int IntOf(const Value& value) {
    // 3000000000 becomes 2147483647. The clamp has to come before the cast, which would otherwise
    // wrap.
    return static_cast<int>(std::clamp<std::int64_t>(Get<std::int64_t>(value), INT32_MIN, INT32_MAX));
  }

  template <class Real>
  static Real RealOf(const Value& value) {
    using Limits = std::numeric_limits<Real>;
    // A real field also accepts a whole number, so a field can change from int to float and still
    // read older graphs.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<Real>(*whole);
    const double number = Get<double>(value);
    // NaN becomes 0, because a clamp would let it through. Infinities and values such as 1e300 for
    // a float end at the largest finite number, as a cast beyond the range is undefined.
    return std::isnan(number) ? 0 : static_cast<Real>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
  }

  const Object& ObjectOf(const Value& value, Object::Kind kind) {
    const Object& object = graph_.objects.at(Get<Graph::Reference>(value).id);
    Require(object.kind == kind, "a member is of the wrong type");
    // Charged at each visit, not once per object: a text of 1000 bytes referred to 50 times costs
    // 50 * 1001 = 50050. The 1 makes empty objects cost something too.
    allowance_.Spend(1 + object.text.size() + object.values.size());
    return object;
  }

  std::string_view TextOf(const Value& value) { return ObjectOf(value, Object::Kind::String).text; }
  const std::vector<Value>& ElementsOf(const Value& value) { return ObjectOf(value, Object::Kind::Array).values; }

  const Object& InstanceOf(const Value& value, const TypeInfo& type) {
    const Object& object = ObjectOf(value, Object::Kind::Instance);
    // The names are compared only when a class meets another type than last time, so a long list
    // of one class pays for its name once.
    if (knownClasses_[object.type] != &type) {
      allowance_.Spend(object.type->name.size());
      const std::string expected = ClassNameOf(type);
      Require(ShortName(object.type->name) == ShortName(expected), "expected the class " + expected);
      knownClasses_[object.type] = &type;
    }
    return object;
  }

  // Relies on an instance holding its values in the order of its class's members.
  static const Value& MemberOf(const Object& object, std::string_view name) {
    const auto& members = object.type->members;
    const auto member = std::ranges::find(members, name, &Graph::Class::Member::name);
    Require(member != members.end(), "a map or an enum lacks a member");
    return object.values[member - members.begin()];
  }

  // The number stands either directly in the member or in a boxed instance, whose class name is
  // not checked. The copy writes the bytes of an `int`, so the enum must be of that size.
  void BuildEnum(const Value& from, void* value) {
    const bool isBoxed = std::holds_alternative<Graph::Reference>(from);
    const int number = IntOf(isBoxed ? MemberOf(ObjectOf(from, Object::Kind::Instance), kEnumMember) : from);
    std::memcpy(value, &number, sizeof number);
  }

  void BuildList(const std::vector<Value>& elements, const TypeInfo& type, void* list, int depth) {
    // Emptied first, so that a null element does not keep what a default list held at that index.
    type.resize(list, 0);
    type.resize(list, elements.size());
    Require(type.size(list) == elements.size(), "an array is of the wrong length");
    for (std::size_t i = 0; i < elements.size(); ++i) Build(elements[i], type.element(), type.at(list, i), depth + 1);
  }

  void BuildMap(const Object& object, const TypeInfo& type, void* map, int depth) {
    // Keys and values are paired by position. The map is not emptied first, so entries already
    // there under other keys stay.
    const std::vector<Value>& keys = ElementsOf(MemberOf(object, kMapKeys));
    const std::vector<Value>& values = ElementsOf(MemberOf(object, kMapValues));
    Require(keys.size() == values.size(), "a map's keys and values differ in number");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      Build(values[i], type.element(), type.entry(map, std::string(TextOf(keys[i]))), depth + 1);
    }
  }

  void BuildRecord(const Object& object, const TypeInfo& type, void* record, int depth) {
    // The loop follows the graph's members, so their order need not match the fields'. The value
    // of an unknown member is never followed and costs nothing here.
    for (std::size_t i = 0; i < object.values.size(); ++i) {
      const auto field = std::ranges::find(type.fields, object.type->members[i].name, &TypeInfo::Field::name);
      if (field != type.fields.end()) Build(object.values[i], field->type(), field->in(record), depth + 1);
    }
  }

  const Graph& graph_;
  Allowance allowance_;
  std::map<const Graph::Class*, const TypeInfo*> knownClasses_;
};

}  // namespace
}  // namespace nrbf

void ReadNrbf(std::string_view bytes, const TypeInfo& type, void* record) {
  // A malformed graph throws here, before the record is touched. A mismatch found later, in
  // `Build`, leaves the record partly filled.
  const nrbf::Graph graph(bytes);
  nrbf::Builder(graph, bytes.size()).Build(graph.root, type, record, 0);
}
