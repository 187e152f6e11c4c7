#pragma once

#include <string>
#include <string_view>

// The place of a node in the realtime database. The default is the root.
class DatabasePath {
 public:
  // The most keys that a path may have.
  static constexpr int kDeepest = 32;

  DatabasePath() = default;
  // Keys with slashes between them. Throws `std::invalid_argument` when it is too deep, or when a key has a control
  // character or is empty: a missing id must never turn a write to one row into a write to the whole table.
  DatabasePath(std::string_view keys);
  DatabasePath(const std::string& keys) : DatabasePath(std::string_view(keys)) {}
  DatabasePath(const char* keys) : DatabasePath(std::string_view(keys)) {}

  DatabasePath operator/(const DatabasePath& below) const;

  bool IsRoot() const { return text_.empty(); }
  // The root is its own parent, and its key is empty.
  DatabasePath Parent() const;
  std::string Key() const;
  // Each key followed by a slash, so that the text of every node below begins with it.
  const std::string& Text() const { return text_; }

 private:
  std::size_t KeyStart() const;
  void CheckDepth() const;

  std::string text_;
};
