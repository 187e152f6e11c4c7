/*
 * Turns a record into one binary object graph. `WriteGraph` writes the header, the library and the
 * root, then works through a queue of postponed objects, each of which may add more to its end. A
 * reference takes the next id when it is written, and the object it names is written later under
 * that same id. Type descriptions and values are produced by separate methods that must agree,
 * since a value declared as primitive carries no tag of its own. The ids and the queue are never
 * reset, so each graph needs a new `Writer`.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/nrbf/format.h"
#include "platform/nrbf/nrbf.h"

namespace nrbf {
namespace {

using Kind = TypeInfo::Kind;
using record_details::As;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::size_t kSmallestBuffer = 256;

// An optional number is not primitive here, because a bare value has no way to say null.
std::optional<Primitive> PrimitiveOf(const TypeInfo& type) {
  switch (type.kind) {
    case Kind::Bool: return Primitive::Boolean;
    case Kind::Int32:
    case Kind::Enum: return Primitive::Int32;
    case Kind::Int64: return Primitive::Int64;
    case Kind::Float: return Primitive::Single;
    case Kind::Double: return Primitive::Double;
    default: return std::nullopt;
  }
}

// For a member already known to be primitive.
Primitive PrimitiveCodeOf(const TypeInfo& type) {
  const std::optional<Primitive> primitive = PrimitiveOf(type);
  if (!primitive) throw std::logic_error("the member is not of a primitive type");
  return *primitive;
}

// Recursive, so an optional of an optional is unwrapped down to the type inside.
const TypeInfo& WithoutOptional(const TypeInfo& type) {
  return type.kind == Kind::Optional ? WithoutOptional(type.element()) : type;
}

// An int is Primitive, but an optional int is Object, as the primitive test comes before the
// unwrapping. A list of ints is PrimitiveArray, a list of optional ints ObjectArray, and a list of
// lists of records Class, because its element is itself Class.
MemberType MemberTypeOf(const TypeInfo& type) {
  if (PrimitiveOf(type)) return MemberType::Primitive;
  const TypeInfo& present = WithoutOptional(type);
  if (present.kind == Kind::String || present.kind == Kind::Text) return MemberType::String;
  if (present.kind == Kind::Record || present.kind == Kind::Map) return MemberType::Class;
  if (present.kind != Kind::List) return MemberType::Object;
  switch (MemberTypeOf(present.element())) {
    case MemberType::Primitive: return MemberType::PrimitiveArray;
    case MemberType::String: return MemberType::StringArray;
    case MemberType::Class: return MemberType::Class;
    default: return MemberType::ObjectArray;
  }
}

// The format lets no array stand inside another object, so every array and class is referred to where it is used and
// written later. Nothing is changed through the `void*`s.
class Writer {
 public:
  std::string WriteGraph(const TypeInfo& type, void* record, std::string_view library) {
    Put(RecordType::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(RecordType::Library, kLibraryId);
    PutText(library);
    WriteRecord(kRootId, type, record);
    // The front entry is removed only after it has run, and it may append others meanwhile. A
    // deque leaves its elements in place when it grows at the end, so the running function is not
    // moved from under itself.
    for (; !postponed_.empty(); postponed_.pop_front()) postponed_.front()();
    Put(RecordType::End);
    // Rounds up to a power of two and fills with zeros: 40 bytes become 256, 300 become 512, and
    // 512 stay 512.
    bytes_.resize(std::bit_ceil(std::max(bytes_.size(), kSmallestBuffer)));
    return std::move(bytes_);
  }

 private:
  // Values go out as they lie in memory, so the type of an argument decides its width. A
  // `std::size_t` would take eight bytes where the format has four, hence `PutCount` and the casts
  // of lengths.
  template <class... Values>
  void Put(Values... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

  // The length goes first, seven bits to a byte, lowest first, with the top bit set while more
  // follow. 300 is written as 0xAC 0x02: the low seven bits are 44, plus 128, and 300 >> 7 leaves
  // 2.
  void PutText(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
      Put(static_cast<std::uint8_t>(length | kLengthContinues));
    }
    Put(static_cast<std::uint8_t>(length));
    bytes_ += text;
  }

  void PutPrimitive(const TypeInfo& type, const void* value) {
    const bool isWide = type.kind == Kind::Int64 || type.kind == Kind::Double;
    // One byte for a bool, eight for Int64 and Double, four for the rest. An enum is among those
    // four, which agrees with its being declared Int32.
    const std::size_t size = type.kind == Kind::Bool ? sizeof(bool) : isWide ? sizeof(double) : sizeof(float);
    bytes_.append(static_cast<const char*>(value), size);
  }

  // Strings, string arrays, objects and object arrays need no details, so nothing is written for
  // them.
  void PutTypeDetails(const TypeInfo& declared) {
    const TypeInfo& type = WithoutOptional(declared);
    const MemberType member = MemberTypeOf(declared);
    if (member == MemberType::Primitive) Put(PrimitiveCodeOf(type));
    if (member == MemberType::PrimitiveArray) Put(PrimitiveCodeOf(type.element()));
    if (member == MemberType::Class) {
      PutText(ClassOrArrayName(type));
      Put(kLibraryId);
    }
  }

  // A list of lists of `SkillsData` gets the class name followed by "[][]", one pair for each
  // level.
  static std::string ClassOrArrayName(const TypeInfo& type) {
    return type.kind == Kind::List ? ClassOrArrayName(WithoutOptional(type.element())) + "[]" : ClassNameOf(type);
  }

  // A string takes an id although nothing refers to it later, and equal texts are written out each
  // time.
  void WriteString(std::string_view text) {
    Put(RecordType::String, nextId_++);
    PutText(text);
  }

  template <class Write>
  void Postpone(Write write) {
    // The id is fixed now, so the reference and the later object agree. The queued function keeps
    // a pointer into the record, which must stay unchanged until the queue is empty.
    const std::int32_t id = nextId_++;
    Put(RecordType::Reference, id);
    postponed_.push_back([id, write] { write(id); });
  }

  // A value whose type its class or array has not fixed as a primitive.
  void WriteObject(const TypeInfo& type, void* value) {
    switch (type.kind) {
      case Kind::String: return WriteString(As<std::string>(value));
      case Kind::Text: return WriteString(type.toText(value));
      case Kind::Optional:
        return type.size(value) ? WriteObject(type.element(), type.at(value, 0)) : Put(RecordType::Null);
      case Kind::List: return Postpone([this, &type, value](std::int32_t id) { WriteList(id, type, value); });
      case Kind::Map: return Postpone([this, &type, value](std::int32_t id) { WriteMap(id, type, value); });
      case Kind::Record: return Postpone([this, &type, value](std::int32_t id) { WriteRecord(id, type, value); });
      // Reached by numbers and bools inside optionals, object arrays and map values. Their type is
      // not declared beforehand, so a tag and a type code precede the bytes.
      default: Put(RecordType::TypedPrimitive, PrimitiveCodeOf(type)); return PutPrimitive(type, value);
    }
  }

  void WriteMember(const TypeInfo& type, void* value) {
    // Must make the same choice as `MemberTypeOf`. Both ask `PrimitiveOf`, so a bare value stands
    // exactly where Primitive was declared.
    PrimitiveOf(type) ? PutPrimitive(type, value) : WriteObject(type, value);
  }

  void WriteList(std::int32_t id, const TypeInfo& type, void* list) {
    const auto length = static_cast<std::int32_t>(type.size(list));
    const TypeInfo& element = type.element();
    switch (MemberTypeOf(type)) {
      case MemberType::PrimitiveArray: Put(RecordType::PrimitiveArray, id, length, PrimitiveCodeOf(element)); break;
      case MemberType::StringArray: Put(RecordType::StringArray, id, length); break;
      case MemberType::ObjectArray: Put(RecordType::ObjectArray, id, length); break;
      // Lists whose elements are classes, or lists that are themselves of type Class. These carry
      // a shape, a rank and the element's class name.
      default:
        constexpr std::int32_t kRank = 1;
        const bool isJagged = WithoutOptional(element).kind == Kind::List;
        Put(RecordType::Array, id, isJagged ? ArrayShape::Jagged : ArrayShape::Single, kRank, length,
            MemberType::Class);
        PutTypeDetails(element);
    }
    for (std::size_t i = 0; i < type.size(list); ++i) WriteMember(element, type.at(list, i));
  }

  // Only the first object of a class describes it. Tells whether this one is the first, and must go on to do so.
  bool BeginObject(std::int32_t id, const TypeInfo& type) {
    // `emplace` keeps an existing entry, so the id is that of the first object of the class. If
    // that was 3, a later object 5 is written as 5 followed by 3, without names or types.
    const auto [described, isFirst] = describedBy_.emplace(type.kind == Kind::Map ? nullptr : &type, id);
    if (isFirst) {
      Put(RecordType::ClassWithMembersAndTypes, id);
      PutText(ClassNameOf(type));
    } else {
      Put(RecordType::ClassWithId, id, described->second);
    }
    return isFirst;
  }

  void WriteRecord(std::int32_t id, const TypeInfo& type, void* record) {
    if (BeginObject(id, type)) {
      PutCount(type.fields.size());
      // Names, member types and details are three separate runs in the format, so these loops
      // cannot be merged. The values below follow in the same field order.
      for (const auto& field : type.fields) PutText(field.name);
      for (const auto& field : type.fields) Put(MemberTypeOf(field.type()));
      for (const auto& field : type.fields) PutTypeDetails(field.type());
      Put(kLibraryId);
    }
    for (const auto& field : type.fields) WriteMember(field.type(), field.in(record));
  }

  void WriteMap(std::int32_t id, const TypeInfo& type, void* map) {
    if (BeginObject(id, type)) {
      PutCount(2);
      PutText(kMapKeys);
      PutText(kMapValues);
      Put(MemberType::StringArray, MemberType::ObjectArray, kLibraryId);
    }
    // The keys are listed once and copied into both functions, so that the two arrays have the
    // same order. A reader pairs them by position alone.
    const std::vector<std::string> keys = type.keys(map);
    const auto length = static_cast<std::int32_t>(keys.size());
    Postpone([this, keys, length](std::int32_t keysId) {
      Put(RecordType::StringArray, keysId, length);
      for (const std::string& key : keys) WriteString(key);
    });
    Postpone([this, &type, map, keys, length](std::int32_t valuesId) {
      Put(RecordType::ObjectArray, valuesId, length);
      // Not `WriteMember`: in an object array even an int needs its tag.
      for (const std::string& key : keys) WriteObject(type.element(), type.entry(map, key));
    });
  }

  std::string bytes_;
  std::int32_t nextId_ = kLibraryId + 1;
  std::deque<std::function<void()>> postponed_;
  std::map<const TypeInfo*, std::int32_t> describedBy_;  // All maps share the class under null.
};

}  // namespace
}  // namespace nrbf

std::string WriteNrbf(const TypeInfo& type, const void* record, std::string_view library) {
  return nrbf::Writer().WriteGraph(type, const_cast<void*>(record), library);
}
