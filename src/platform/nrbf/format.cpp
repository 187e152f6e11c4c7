/*
 * Derives the class name that stands for a C++ type in the graph.
 */
#include "platform/nrbf/format.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/core/demangle.hpp>

#include "core/record.h"

std::string nrbf::ClassNameOf(const TypeInfo& type) {
  if (type.kind == TypeInfo::Kind::Map) return std::string(kMapClass);
  std::string name = boost::core::demangle(type.identity->name());
  // Must come before the dots, which would break this pattern: "(anonymous namespace)::Save::Slot"
  // gives "Save.Slot".
  boost::replace_all(name, "(anonymous namespace)::", "");
  boost::replace_all(name, "::", ".");
  return name;
}
