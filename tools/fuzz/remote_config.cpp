// JSON read as the database's values, as the remote configuration, the operators' templates and the test tools read
// it: every node is read as the game reads its settings, and what is read writes and reads back to the same value.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "fuzz/small_stack.h"
#include "platform/database/database_value.h"

namespace {

void ReadEveryNode(const DatabaseValue& value) {
  (void)value.TryText();
  (void)value.TryInt();
  (void)value.TryInt64();
  try {
    (void)value.Bool();
  } catch (const std::invalid_argument&) {
  }
  for (const auto& [key, child] : value.Children()) {
    (void)value.Has(key);
    ReadEveryNode(child);
  }
}

int ReadOneInput(const std::uint8_t* data, std::size_t size) {
  DatabaseValue value;
  try {
    value = DatabaseValue::FromJson({reinterpret_cast<const char*>(data), size});
  } catch (const std::invalid_argument&) {
    return 0;
  }
  ReadEveryNode(value);
  const std::string written = value.ToJson();
  if (DatabaseValue::FromJson(written).ToJson() != written) std::abort();
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OnSmallStack([&] { ReadOneInput(data, size); });
  return 0;
}
