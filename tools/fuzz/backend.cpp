// The backend's file as a stranger may leave it: leaves whose paths, list columns and values are anything at all,
// read as the database's requests read them. A node that is read must write and read back to the same value, and a
// path given as text must either be refused or name a node.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/small_stack.h"
#include "harness/temporary_folder.h"
#include "platform/local/storage/backend_file.h"
#include "platform/local/storage/key_maker.h"
#include "platform/local/storage/sqlite.h"
#include "platform/local/storage/stored_tree.h"

namespace {

constexpr int kMostLeaves = 24;
constexpr std::size_t kLongestText = 80;

// Undoes a run's changes to the file.
struct Undo {};

Sqlite& File() {
  static const TemporaryFolder folder;
  static Sqlite sqlite = [] {
    Sqlite opened(folder.Path() / "backend.sqlite");
    BackendFile::CreateTables(opened);
    return opened;
  }();
  return sqlite;
}

DatabaseValue::Scalar AnyScalar(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: return input.ConsumeBool();
    case 1: return input.ConsumeIntegral<std::int64_t>();
    case 2: return input.ConsumeFloatingPoint<double>();
    case 3: return input.ConsumeRandomLengthString(kLongestText);
    default: return std::monostate();
  }
}

DatabaseValue AnyValue(FuzzedDataProvider& input) {
  return std::visit(
      []<class T>(T scalar) {
        if constexpr (std::is_same_v<T, std::monostate>)
          return DatabaseValue();
        else
          return DatabaseValue(std::move(scalar));
      },
      AnyScalar(input));
}

void ReadEveryNode(const DatabaseValue& value) {
  (void)value.TryText();
  (void)value.TryInt64();
  for (const auto& [key, child] : value.Children()) ReadEveryNode(child);
}

// Writes what was read in its place: reading it again must give the same.
void WriteBack(StoredTree& tree, const DatabasePath& path, const DatabaseValue& value) {
  try {
    tree.Set(path, value);
  } catch (const std::invalid_argument&) {
    return;  // Such as a key that no path may hold, or a number that is not finite.
  }
  if (tree.Read(path).ToJson() != value.ToJson()) std::abort();
}

template <class Work>
void Refusing(Work work) {
  try {
    work();
  } catch (const std::invalid_argument&) {
  } catch (const std::runtime_error&) {
  }
}

int ReadOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Sqlite& sqlite = File();
  KeyMaker keys;
  StoredTree tree(sqlite, keys, *DateTime::Parse("2027-01-15T12:00:00"));
  try {
    sqlite.Transact(Sqlite::Access::Write, [&] {
      for (int leaf = input.ConsumeIntegralInRange(0, kMostLeaves); leaf > 0; --leaf) {
        sqlite.Run("INSERT OR REPLACE INTO leaves VALUES (?, ?, ?, ?, ?)",
                   {input.ConsumeRandomLengthString(kLongestText), input.ConsumeRandomLengthString(kLongestText),
                    input.ConsumeRandomLengthString(kLongestText), input.ConsumeRandomLengthString(kLongestText),
                    AnyScalar(input)});
      }
      Refusing([&] {
        const DatabaseValue root = tree.Read(DatabasePath());
        ReadEveryNode(root);
        WriteBack(tree, DatabasePath(), root);
      });
      Refusing([&] {
        const DatabasePath path(input.ConsumeRandomLengthString(kLongestText));
        ReadEveryNode(tree.Read(path));
        const DatabaseOrder order{.byChild = input.ConsumeRandomLengthString(kLongestText),
                                  .startAt = AnyValue(input),
                                  .limit = input.ConsumeIntegralInRange(-1, 8),
                                  .limitTakesLast = input.ConsumeBool()};
        ReadEveryNode(tree.Read(path, order));
      });
      throw Undo();
    });
  } catch (const Undo&) {
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OnSmallStack([&] { ReadOneInput(data, size); });
  return 0;
}
