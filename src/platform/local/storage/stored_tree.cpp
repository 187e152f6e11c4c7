#include "platform/local/storage/stored_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "core/record.h"
#include "platform/local/storage/key_maker.h"
#include "platform/local/storage/sqlite.h"

namespace {

struct Leaf {
  std::string path;
  DatabaseValue value;
};

// The paths from the first text up to but without the second are those of a node and of everything under it.
Sqlite::Parameters SubtreeOf(const DatabasePath& path) {
  constexpr char kAfterSlash = '/' + 1;
  // No UTF-8 text has this byte.
  constexpr std::string_view kAfterEverything = "\xff";
  const std::string& text = path.Text();
  return {text, path.IsRoot() ? std::string(kAfterEverything) : text.substr(0, text.size() - 1) + kAfterSlash};
}

// The leaves are sorted, and the first `shared` bytes of their paths lead to the node that is wanted.
DatabaseValue Assemble(std::span<Leaf> leaves, std::size_t shared) {
  if (!leaves.empty() && leaves.front().path.size() <= shared) return std::move(leaves.front().value);
  std::vector<DatabaseValue::Child> children;
  while (!leaves.empty()) {
    const std::string_view first = leaves.front().path;
    const std::size_t slash = first.find('/', shared);
    Require(slash != std::string_view::npos, "The backend file holds a malformed path");
    const std::string_view childPath = first.substr(0, slash + 1);
    const auto end = std::ranges::find_if(leaves, [&](const Leaf& leaf) { return !leaf.path.starts_with(childPath); });
    children.push_back({std::string(first.substr(shared, slash - shared)), Assemble({leaves.begin(), end}, slash + 1)});
    leaves = {end, leaves.end()};
  }
  return DatabaseValue::Object(std::move(children));
}

}  // namespace

std::string StoredTree::NewKey() { return keys_.Next(now_); }

DatabaseValue StoredTree::Read(const DatabasePath& path) {
  std::vector<Leaf> leaves;
  sqlite_.Run("SELECT path, value FROM leaves WHERE path >= ? AND path < ? ORDER BY path", SubtreeOf(path),
              [&](Sqlite::Row row) {
                std::string leafPath(row.Bytes(0));
                // Each key of the path is a level of the answer, which is put together by recursion.
                Require(std::ranges::count(leafPath, '/') <= DatabasePath::kDeepest,
                        "The backend file holds a path that is too deep");
                leaves.push_back({std::move(leafPath), row.Value(1)});
              });
  return Assemble(leaves, path.Text().size());
}

DatabaseValue StoredTree::Read(const DatabasePath& path, const DatabaseOrder& order) {
  constexpr std::int64_t kNoLimit = -1;
  const DatabaseValue lowest = -std::numeric_limits<double>::infinity();
  const DatabaseValue highest = true;
  const std::string select = "SELECT row FROM leaves WHERE list = ? AND key = ? AND value BETWEEN ? AND ? ORDER BY ";

  std::vector<DatabaseValue::Child> rows;
  sqlite_.Run(select + (order.limitTakesLast ? "value DESC, row DESC LIMIT ?" : "value, row LIMIT ?"),
              {path.Text(), order.byChild, (order.startAt.Exists() ? order.startAt : lowest).AsScalar(),
               (order.endAt.Exists() ? order.endAt : highest).AsScalar(), order.limit ? *order.limit : kNoLimit},
              [&](Sqlite::Row row) { rows.push_back({std::string(row.Bytes(0))}); });
  if (order.limitTakesLast) std::ranges::reverse(rows);
  // A scalar right under the root is in the root's list without being in any row.
  std::erase_if(rows, [](const DatabaseValue::Child& row) { return row.key.empty(); });
  for (auto& [key, value] : rows) value = Read(path / key);
  return DatabaseValue::Ordered(std::move(rows));
}

void StoredTree::Set(const DatabasePath& path, const DatabaseValue& value) {
  ++writes_;
  sqlite_.Run("DELETE FROM leaves WHERE path >= ? AND path < ?", SubtreeOf(path));
  if (!value.Exists()) return;
  // A scalar on the way gives way to the children that its node now has.
  for (DatabasePath above = path; !above.IsRoot();) {
    above = above.Parent();
    sqlite_.Run("DELETE FROM leaves WHERE path = ?", {above.Text()});
  }
  InsertLeaves(path, value);
}

void StoredTree::InsertLeaves(const DatabasePath& path, const DatabaseValue& value) {
  for (const auto& [key, child] : value.Children()) {
    Require(key.find('/') == std::string::npos, "A key cannot hold a slash");
    InsertLeaves(path / key, child);
  }
  if (!value.Children().empty()) return;
  const auto* real = std::get_if<double>(&value.AsScalar());
  Require(!real || std::isfinite(*real), "The database holds only finite numbers");
  const DatabasePath row = path.Parent();
  sqlite_.Run("INSERT INTO leaves VALUES (?, ?, ?, ?, ?)",
              {path.Text(), row.Parent().Text(), row.Key(), path.Key(), value.AsScalar()});
}
