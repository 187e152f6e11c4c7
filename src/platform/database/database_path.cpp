/*
 * Keeps a path as one string with a slash after each key, so joining two paths is plain
 * concatenation and counting slashes gives the depth.
 */
#include "platform/database/database_path.h"

#include <algorithm>
#include <stdexcept>

DatabasePath::DatabasePath(std::string_view keys) : text_(std::string(keys) + '/') {
  // The slash added above exposes empty keys: "" becomes "/" and "a/" becomes "a//".
  const bool hasEmptyKey = text_.starts_with('/') || text_.find("//") != std::string::npos;
  if (hasEmptyKey || std::ranges::any_of(text_, [](unsigned char c) { return c < ' '; })) {
    throw std::invalid_argument("\"" + std::string(keys) + "\" is not a database path");
  }
  CheckDepth();
}

DatabasePath DatabasePath::operator/(const DatabasePath& below) const {
  DatabasePath path;
  path.text_ = text_ + below.text_;
  path.CheckDepth();
  return path;
}

DatabasePath DatabasePath::Parent() const {
  DatabasePath parent;
  parent.text_ = text_.substr(0, KeyStart());
  return parent;
}

std::string DatabasePath::Key() const {
  return IsRoot() ? "" : text_.substr(KeyStart(), text_.size() - KeyStart() - 1);
}

// Skips the final slash: "a/b/" gives 2. For "a/" rfind finds nothing, and npos + 1 wraps to 0.
std::size_t DatabasePath::KeyStart() const { return IsRoot() ? 0 : text_.rfind('/', text_.size() - 2) + 1; }

void DatabasePath::CheckDepth() const {
  if (std::ranges::count(text_, '/') > kDeepest) throw std::invalid_argument("A database path is too deep: " + text_);
}
