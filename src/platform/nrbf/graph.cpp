/*
 * Parses a binary object graph in one forward pass into a table of objects by id. `Parser` takes
 * bytes off the front of the input, and `ReadObject` and `ReadValue` call each other for objects
 * nested inline. References stay plain ids, checked once the stream has ended, since they may
 * point forward. Counts read from the input are checked against the bytes left, the room in the
 * object or a shared allowance before they are relied on.
 */
#include "platform/nrbf/graph.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

#include "core/record.h"

namespace nrbf {
namespace {

using Object = Graph::Object;
using Value = Graph::Value;

// Lets a short graph hold more nulls than it has bytes, since a run of them takes only a few
// bytes.
constexpr std::size_t kFreeAllowance = 1 << 16;
constexpr int kHighestRank = 32;

class Parser {
 public:
  Parser(std::string_view bytes, Graph& graph) : rest_(bytes), graph_(graph), allowance_(bytes.size(), 1) {}

  void ReadStream() {
    Require(Take<RecordType>() == RecordType::Header, "the graph has no header");
    graph_.root = {Take<std::int32_t>()};
    // The root counts as a reference too, so a graph without its root object is refused.
    references_.push_back(graph_.root.id);
    Take<std::int32_t>();  // The id of a remote call's headers.
    Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion, "unknown format version");
    // Depth counts only inline nesting, so each record at the top level starts again from 0.
    for (RecordType type; (type = NextRecordType()) != RecordType::End;) ReadObject(type, 0);
    for (const std::int32_t id : references_) Require(graph_.objects.contains(id), "a reference leads nowhere");
  }

 private:
  std::string_view TakeBytes(std::size_t count) {
    Require(count <= rest_.size(), "the graph ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  // Copied with memcpy because a number may lie at any address in the input, aligned or not.
  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::size_t TakeCount() {
    const auto count = Take<std::int32_t>();
    Require(count >= 0, "a count is negative");
    return count;
  }

  // The length comes lowest seven bits first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The
  // shifts 0, 7, 14, 21 and 28 are allowed, so a sixth byte is never read. The 64-bit sum cannot
  // overflow, and `TakeBytes` refuses a length beyond the input.
  std::string_view TakeText() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += kLengthBitsPerByte) {
      Require(shift < std::numeric_limits<std::int32_t>::digits, "a text's length is malformed");
      const std::uint64_t byte = Take<std::uint8_t>();
      length |= (byte % kLengthContinues) << shift;
      if (byte < kLengthContinues) return TakeBytes(length);
    }
  }

  void TakeLibraryId() { Require(libraries_.contains(Take<std::int32_t>()), "a class names an unknown library"); }

  // A library may be announced before any record.
  RecordType NextRecordType() {
    RecordType type;
    while ((type = Take<RecordType>()) == RecordType::Library) {
      libraries_.insert(Take<std::int32_t>());
      TakeText();
    }
    return type;
  }

  Value TakePrimitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean: return Take<std::uint8_t>() != 0;
      case Primitive::Byte: return std::int64_t{Take<std::uint8_t>()};
      case Primitive::SByte: return std::int64_t{Take<std::int8_t>()};
      case Primitive::Int16: return std::int64_t{Take<std::int16_t>()};
      case Primitive::UInt16: return std::int64_t{Take<std::uint16_t>()};
      case Primitive::Int32: return std::int64_t{Take<std::int32_t>()};
      case Primitive::UInt32: return std::int64_t{Take<std::uint32_t>()};
      case Primitive::Int64: return Take<std::int64_t>();
      case Primitive::UInt64:
        // Integers are all held as signed 64-bit, so a larger unsigned value becomes the highest
        // one instead of turning negative.
        return static_cast<std::int64_t>(std::min<std::uint64_t>(Take<std::uint64_t>(), INT64_MAX));
      case Primitive::Single: return double{Take<float>()};
      case Primitive::Double: return Take<double>();
      // The types that come out as `Foreign` must still have their bytes taken, or the next read
      // would start inside them.
      case Primitive::Decimal: TakeText(); return Graph::Foreign();
      case Primitive::TimeSpan:
      case Primitive::DateTime: Take<std::int64_t>(); return Graph::Foreign();
      // In UTF-8 the leading ones of a character's first byte count its bytes.
      case Primitive::Char: TakeBytes(std::max(std::countl_one(Take<std::uint8_t>()) - 1, 0)); return Graph::Foreign();
    }
    throw std::invalid_argument("unknown primitive type");
  }

  // Gives the primitive type of a member or element that is stored without a record around it.
  std::optional<Primitive> TakeTypeDetails(MemberType type) {
    Require(type <= MemberType::PrimitiveArray, "unknown member type");
    if (type == MemberType::Primitive) return Take<Primitive>();
    // Read only to move past it: a primitive array's own record names its element type again.
    if (type == MemberType::PrimitiveArray) Take<Primitive>();
    if (type == MemberType::SystemClass || type == MemberType::Class) TakeText();
    if (type == MemberType::Class) TakeLibraryId();
    return std::nullopt;
  }

  const Graph::Class& TakeClass(bool hasLibrary) {
    Graph::Class& type = graph_.classes.emplace_back();
    type.name = TakeText();
    for (std::size_t left = TakeCount(); left > 0; --left) type.members.push_back({TakeText()});
    // The stream holds all names, then one type byte for each member, then the details of each in
    // turn. The type bytes are therefore set aside as a block before any details are taken.
    const std::string_view memberTypes = TakeBytes(type.members.size());
    for (std::size_t i = 0; i < memberTypes.size(); ++i) {
      type.members[i].primitive = TakeTypeDetails(static_cast<MemberType>(memberTypes[i]));
    }
    if (hasLibrary) TakeLibraryId();
    return type;
  }

  const Graph::Class& TakeClassById() {
    // The id is that of an object read earlier, or still being read, whose class this one shares.
    // Strings and arrays have no class and are refused, and so is an object that names itself, for
    // its type is not set yet.
    const auto describer = graph_.objects.find(Take<std::int32_t>());
    Require(describer != graph_.objects.end() && describer->second.type, "an object's class was never described");
    return *describer->second.type;
  }

  // Appends one value, or a run of at most `room` nulls.
  void ReadValue(std::vector<Value>& values, std::optional<Primitive> primitive, std::size_t room, int depth) {
    // A value of a declared primitive type has no record type in front of it, so none may be read
    // here.
    if (primitive) return values.push_back(TakePrimitive(*primitive));
    switch (const RecordType type = NextRecordType()) {
      case RecordType::TypedPrimitive: return values.push_back(TakePrimitive(Take<Primitive>()));
      case RecordType::Null: return AppendNulls(values, 1, room);
      case RecordType::ShortNullRun: return AppendNulls(values, Take<std::uint8_t>(), room);
      case RecordType::NullRun: return AppendNulls(values, TakeCount(), room);
      case RecordType::Reference:
        return values.push_back(Graph::Reference{references_.emplace_back(Take<std::int32_t>())});
      default: return values.push_back(ReadObject(type, depth + 1));
    }
  }

  static void AppendNulls(std::vector<Value>& values, std::size_t count, std::size_t room) {
    // A run of zero is refused because the loops that call `ReadValue` end only if each call adds
    // something. With 5 members of which 2 are filled, a run of 3 fits and one of 4 throws.
    Require(count > 0 && count <= room, "a run of nulls does not fit its object");
    values.resize(values.size() + count);
  }

  void ReadMembers(Object& object, const Graph::Class& type, int depth) {
    object.kind = Object::Kind::Instance;
    // Set before the members are read, so that a nested object can already name this one as the
    // describer of its class. Nested classes are added to `graph_.classes` meanwhile, so that
    // container must not move its elements.
    object.type = &type;
    allowance_.Spend(type.members.size());
    // The number of values is also the index of the next member, because one run of nulls can fill
    // several members at once.
    for (std::size_t done; (done = object.values.size()) < type.members.size();) {
      ReadValue(object.values, type.members[done].primitive, type.members.size() - done, depth);
    }
  }

  void ReadElements(Object& object, std::size_t length, std::optional<Primitive> primitive, int depth) {
    object.kind = Object::Kind::Array;
    // Paid before the first element is read, so a huge length fails without filling memory.
    allowance_.Spend(length);
    while (object.values.size() < length) ReadValue(object.values, primitive, length - object.values.size(), depth);
  }

  // An array of several dimensions comes out flat.
  void ReadGeneralArray(Object& object, int depth) {
    const auto shape = Take<ArrayShape>();
    const std::size_t rank = TakeCount();
    Require(shape <= ArrayShape::RectangularOffset && rank > 0 && rank <= kHighestRank, "unknown array shape");
    std::uint64_t length = 1;
    for (std::size_t i = 0; i < rank; ++i) {
      // Checked after each dimension: both factors are below 2^31, so the product fits in 64 bits.
      // Dimensions of 2 and 3 give 6 elements.
      length *= TakeCount();
      Require(length <= INT32_MAX, "an array is too long");
    }
    // The shapes with offsets come last in the enum. Their lower bounds, one number per dimension,
    // are skipped, so indices count from 0.
    if (shape >= ArrayShape::SingleOffset) TakeBytes(rank * sizeof(std::int32_t));
    ReadElements(object, length, TakeTypeDetails(Take<MemberType>()), depth);
  }

  Graph::Reference ReadObject(RecordType type, int depth) {
    // Bounds the recursion, and with it the stack that a deeply nested input can use.
    Require(depth <= Graph::kDeepest, "the graph is nested too deeply");
    // The entry is made before its content is read, so a nested object that reuses the id is
    // caught. `String` is only the starting kind; `ReadMembers` and `ReadElements` replace it.
    const auto [entry, isNew] = graph_.objects.try_emplace(Take<std::int32_t>(), Object{Object::Kind::String});
    Require(isNew, "two objects have the same id");
    Object& object = entry->second;
    switch (type) {
      case RecordType::String: object.text = TakeText(); break;
      case RecordType::ClassWithId: ReadMembers(object, TakeClassById(), depth); break;
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        ReadMembers(object, TakeClass(type == RecordType::ClassWithMembersAndTypes), depth);
        break;
      case RecordType::Array: ReadGeneralArray(object, depth); break;
      case RecordType::ObjectArray:
      case RecordType::StringArray: ReadElements(object, TakeCount(), std::nullopt, depth); break;
      case RecordType::PrimitiveArray: {
        // Taken in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated, and the count comes before the type in the stream.
        const std::size_t length = TakeCount();
        ReadElements(object, length, Take<Primitive>(), depth);
        break;
      }
      // Nulls, references and single primitives end here when they stand at the top level, since
      // only `ReadValue` accepts them.
      default: throw std::invalid_argument("a record is of an unknown kind, or out of place");
    }
    return {entry->first};
  }

  std::string_view rest_;
  Graph& graph_;
  Allowance allowance_;
  std::set<std::int32_t> libraries_;
  std::vector<std::int32_t> references_;
};

}  // namespace

// One allowance serves the whole graph: 1000 bytes of input at 1 per byte allow 65536 + 1000 =
// 66536 members and elements together.
Allowance::Allowance(std::size_t inputBytes, std::size_t perByte) : left_(kFreeAllowance + inputBytes * perByte) {}

void Allowance::Spend(std::size_t amount) {
  // Compared before the subtraction, which would otherwise wrap round to a huge unsigned rest.
  Require(amount <= left_, "the graph holds more than its bytes can account for");
  left_ -= amount;
}

// A throw from the parser leaves the constructor, so no half-read graph can be used.
Graph::Graph(std::string_view bytes) { Parser(bytes, *this).ReadStream(); }

}  // namespace nrbf
