/*
 * Walks values by their type descriptions to clamp the numbers in them. `SetRange` attaches a
 * range to a field while its record is being described, and refuses a declaration that does not
 * fit. Later `FitToRanges` descends through records and containers, and passes each field that has
 * a range to `FitNumbers`, which clamps the numbers inside it.
 */
#include "core/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = TypeInfo::Kind;
using record_details::As;

bool HoldsNumbers(const TypeInfo& type) {
  switch (type.kind) {
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Float:
    case Kind::Double: return true;
    case Kind::List:
    case Kind::Optional:
    // Containers are judged by their innermost element, so a list of lists of ints counts. A
    // record does not, because its own fields declare their ranges.
    case Kind::Map: return HoldsNumbers(type.element());
    default: return false;
  }
}

template <class Whole>
void FitWhole(Whole& number, const NumberRange& range) {
  using Limits = std::numeric_limits<Whole>;
  const auto lowest = static_cast<Whole>(std::max<std::int64_t>(range.lowest, Limits::lowest()));
  // On an int field, a highest of 5000000000 becomes 2147483647 here instead of wrapping in the
  // cast.
  const auto highest = static_cast<Whole>(std::min<std::int64_t>(range.highest, Limits::max()));
  number = std::clamp(number, lowest, highest);
}

template <class Real>
void FitReal(Real& number, const NumberRange& range) {
  const auto lowest = static_cast<Real>(range.lowest);
  // Not-a-number fails every comparison and would pass through `clamp` unchanged, so it is tested
  // first.
  number = std::isnan(number) ? lowest : std::clamp(number, lowest, static_cast<Real>(range.highest));
}

void FitNumbers(const TypeInfo& type, void* value, const NumberRange& range) {
  switch (type.kind) {
    case Kind::Int32: return FitWhole(As<int>(value), range);
    case Kind::Int64: return FitWhole(As<std::int64_t>(value), range);
    case Kind::Float: return FitReal(As<float>(value), range);
    case Kind::Double: return FitReal(As<double>(value), range);
    case Kind::List:
    case Kind::Optional:
      // An empty optional has size 0, so `at` is not called on it.
      for (std::size_t i = 0; i < type.size(value); ++i) FitNumbers(type.element(), type.at(value, i), range);
      return;
    case Kind::Map:
      for (const std::string& key : type.keys(value)) FitNumbers(type.element(), type.entry(value, key), range);
      return;
    default: return;
  }
}

}  // namespace

void record_details::SetRange(TypeInfo& record, const FieldRange& declared) {
  const auto field = std::ranges::find(record.fields, declared.field, &TypeInfo::Field::name);
  const auto refuse = [&](std::string_view why) {
    throw std::logic_error(fmt::format("{}.{}: {}", record.name, declared.field, why));
  };
  // `refuse` always throws, so the checks below never dereference the end iterator.
  if (field == record.fields.end()) refuse("a range for no field");
  if (!HoldsNumbers(field->type())) refuse("a range for a field without numbers");
  if (declared.range.lowest > declared.range.highest) refuse("a range whose ends are the wrong way round");
  field->range = declared.range;
}

void FitToRanges(const TypeInfo& type, void* value) {
  switch (type.kind) {
    case Kind::Record:
      for (const TypeInfo::Field& field : type.fields) {
        void* const member = field.in(value);
        // A field without a range may still hold records whose fields have them, so the walk goes
        // on into it.
        if (field.range) {
          FitNumbers(field.type(), member, *field.range);
        } else {
          FitToRanges(field.type(), member);
        }
      }
      return;
    case Kind::List:
    case Kind::Optional:
      for (std::size_t i = 0; i < type.size(value); ++i) FitToRanges(type.element(), type.at(value, i));
      return;
    case Kind::Map:
      for (const std::string& key : type.keys(value)) FitToRanges(type.element(), type.entry(value, key));
      return;
    default: return;
  }
}
