#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

struct TypeInfo;

// What the graph's writer and reader share. The numbers are those of MS-NRBF.
namespace nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the graph as they are");

enum class RecordType : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class MemberType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class Primitive : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// A text's length takes seven bits from each byte; the eighth says that another byte follows.
constexpr int kLengthBitsPerByte = 7;
constexpr unsigned kLengthContinues = 1u << kLengthBitsPerByte;

constexpr std::string_view kMapClass = "Map";
constexpr std::string_view kMapKeys = "Keys";
constexpr std::string_view kMapValues = "Values";

// The class of a record or a map, with dots between its namespaces.
std::string ClassNameOf(const TypeInfo& type);

}  // namespace nrbf
